#pragma once
// Tests that only a real X server can check (focus, hover without a pressed button, docking,
// tooltips) are named *OnX11*; `make test` runs them under Xvfb (tests/x11.cmake) and they skip
// themselves under any other platform.
#include <QGuiApplication>

#include <gtest/gtest.h>

#define KORVEL_REQUIRE_X11()                                             \
    do {                                                                 \
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {   \
            GTEST_SKIP() << "needs Qt's xcb platform (scripts/x11-run)"; \
        }                                                                \
    } while (false)
