// Every test binary runs inside a Qt application, so widget tests and pump tests share one main.
// The application is the game's own, at the scale that fits the (offscreen) desktop: the tests
// run at another scale on a desktop of another size.
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/qt/GameScreen.h"

int main(int argc, char** argv) {
    const auto app = korvel::makeGameApplication(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
