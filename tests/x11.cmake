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
    set(lock)
    if(area STREQUAL "app")
      # The whole program writes its exit dump beside itself, as the other app runs check.
      set(lock RESOURCE_LOCK program-folder)
    endif()
    # The other entries' environment (leak checks with their suppressions); x11-run then puts
    # Qt on xcb.
    set_tests_properties(x11.${area} PROPERTIES LABELS x11 TIMEOUT 600 ${lock}
                         ENVIRONMENT "${KORVEL_TEST_ENV}")
  endif()
endforeach()

# The game screen under X at scale 1 (800 x 600) and 1.8 (1920 x 1080, letterboxed): real cursor
# warps and moves in the desktop's pixels, and the whole program's screenshots at each scale
# (screenshots/xcb/...).
foreach(desktop IN ITEMS 800x600 1920x1080)
  foreach(area IN ITEMS platform table app)
    if(NOT TARGET test_${area})
      continue()
    endif()
    set(filter "ScaledTable.*:*OnX11*")
    set(lock)
    if(area STREQUAL "platform")
      set(filter "GameScreen.*:QtPointer.*")
    elseif(area STREQUAL "app")
      set(filter "WayIn.*:EndToEnd.PlaysHands*:*OnX11*")
      set(lock RESOURCE_LOCK program-folder)
    endif()
    add_test(NAME x11.${area}.${desktop}
             COMMAND ${CMAKE_SOURCE_DIR}/scripts/x11-run $<TARGET_FILE:test_${area}>
                     --gtest_filter=${filter})
    set_tests_properties(x11.${area}.${desktop} PROPERTIES LABELS x11 TIMEOUT 600 ${lock}
                         ENVIRONMENT "${KORVEL_TEST_ENV};KORVEL_X11_SCREEN=${desktop}")
  endforeach()
endforeach()
