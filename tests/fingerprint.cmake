# The pinned behaviour: for every rule variant and both seat-1 players, a few hundred hands on a
# fixed seed must give the summary line and trace hashes kept in tests/fingerprint/expected.txt.
# A change of shape leaves all six identical; scripts/fingerprint --update rewrites them.
if(NOT TARGET korvel-sim)
  return()
endif()

set(KORVEL_FINGERPRINT_HANDS 200)
set(KORVEL_FINGERPRINT_SEED 2026)
foreach(human IN ITEMS scripted auto)
  foreach(rule IN ITEMS 1 2 3)
    set(key "rule${rule}.${human}")
    add_test(NAME fingerprint.${key}
             COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:korvel-sim>
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/fingerprint-${key}
                     -DEXPECTED=${CMAKE_SOURCE_DIR}/tests/fingerprint/expected.txt
                     -DKEY=${key} -DRULE=${rule} -DHUMAN=${human}
                     -DSEED=${KORVEL_FINGERPRINT_SEED} -DHANDS=${KORVEL_FINGERPRINT_HANDS}
                     -P ${CMAKE_SOURCE_DIR}/tools/Fingerprint.cmake)
    set_tests_properties(fingerprint.${key} PROPERTIES TIMEOUT 600 LABELS fingerprint)
  endforeach()
endforeach()
