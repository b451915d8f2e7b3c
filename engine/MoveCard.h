#pragma once
// How a slide of MoveCard takes its distance: once, from where the card is, rounded to whole
// twips (an exact half to the even neighbour).
namespace korvel {

int SlideDistance(double from, double to);

}  // namespace korvel
