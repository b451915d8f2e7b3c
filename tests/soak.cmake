# Soak tests: whole hands on the headless simulator, checked after every event (no card lost or
# duplicated, settlements summing to zero, totals following them). Split by rule variant, seat-1
# player and seed so that they run in parallel; together more than 5,000 hands with the scripted
# human and 5,000 with the computer playing for the human.
if(NOT TARGET korvel-sim)
  return()
endif()

set(KORVEL_SOAK_HANDS 570)
foreach(human IN ITEMS scripted auto)
  foreach(rule IN ITEMS 1 2 3)
    foreach(seed IN ITEMS 11 29 53)
      math(EXPR run_seed "${seed} * 7 + ${rule}")
      add_test(NAME soak.${human}.rule${rule}.seed${run_seed}
               COMMAND korvel-sim --hands ${KORVEL_SOAK_HANDS} --seed ${run_seed} --rule ${rule}
                       --human ${human} --check)
      set_tests_properties(soak.${human}.rule${rule}.seed${run_seed} PROPERTIES
                           TIMEOUT 600 LABELS soak
                           FAIL_REGULAR_EXPRESSION "violations=[1-9]")
    endforeach()
  endforeach()
endforeach()

# The trace: every line one JSON object of a known event, the start line first.
add_test(NAME soak.trace
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:korvel-sim>
                 -DTRACE=${CMAKE_CURRENT_BINARY_DIR}/soak-trace.jsonl
                 -P ${CMAKE_SOURCE_DIR}/tools/CheckTrace.cmake)
set_tests_properties(soak.trace PROPERTIES TIMEOUT 600 LABELS soak)

# The checks themselves: a run whose table is spoiled on purpose must report violations.
foreach(fault IN ITEMS lose duplicate total)
  add_test(NAME soak.checks-catch-${fault}
           COMMAND korvel-sim --hands 4 --seed 3 --human auto --check --inject-fault ${fault})
  set_tests_properties(soak.checks-catch-${fault} PROPERTIES
                       TIMEOUT 300 LABELS soak PASS_REGULAR_EXPRESSION "violations=[1-9]")
endforeach()
