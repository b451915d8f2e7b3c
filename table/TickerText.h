#pragma once
// The introduction that scrolls through the status bar: 291 characters, starting with 11 blanks.
namespace korvel {

inline constexpr const char* kTickerParagraph =
    "           "
    "字牌是流传在湖南、湖北、广西一带的古老纸牌游戏，各地叫法与规矩不一，常见的有临道、汉寿、衡阳等"
    "玩法，民间已流传数百年。它的玩法与麻将相似，讲究吃、碰、偎、提、跑，先凑够胡息者为胜。全副牌共"
    "八十张：小写的一至十与大写的壹至拾各四张，其中二、七、十与贰、柒、拾为红牌。三人同桌，庄家起手"
    "二十一张，闲家各二十张，余下十九张作底牌轮流摸取。手中牌组成坎、句、绞等组合，凡满十五胡息即可"
    "胡牌，胡息越多得囤越多，红牌多少还能翻番。闲暇之时摸上几局，既能活动脑筋，又能会友怡情，更能添"
    "几分乐趣。Korvel 恭祝您新春愉快，牌运亨通，万事如意，阖家欢乐，年年有余，岁岁平安！";

}  // namespace korvel
