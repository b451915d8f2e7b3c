# Checks that need a real X server (focus, hover without a pressed button, docking of the
# status bar, placement of tooltips): the tests named *OnX11* of a test binary, run by
# scripts/x11-run on a private Xvfb at 1024 x 768 with Qt's xcb platform. Under the offscreen
# platform of the other entries those tests skip themselves.
find_program(KORVEL_XVFB Xvfb)
if(NOT KORVEL_XVFB)
  message(WARNING "Xvfb not found (Debian package xvfb): the x11 checks are left out")
  return()
endif()
foreach(area IN ITEMS table dialogs app)
  if(TARGET test_${area})
    add_test(NAME x11.${area}
             COMMAND ${CMAKE_SOURCE_DIR}/scripts/x11-run $<TARGET_FILE:test_${area}>
                     --gtest_filter=*OnX11*)
    set_tests_properties(x11.${area} PROPERTIES LABELS x11 TIMEOUT 600
                         ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  endif()
endforeach()
