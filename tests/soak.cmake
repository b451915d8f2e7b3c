# Soak tests: whole hands on the headless simulator, checked after every event (no card lost or
# duplicated, settlements summing to zero, totals following them). Split by rule variant, seat-1
# player and seed so that they run in parallel; together more than 5,000 hands with the scripted
# human and 5,000 with the computer playing for the human. The scripted human makes its 吃 picks
# card by card through the table's handlers; each of its runs must have made some, forced copies
# (逼牌) among them.
if(NOT TARGET korvel-sim)
  return()
endif()

set(KORVEL_SOAK_HANDS 570)
# A crash report after the summary line must still fail a run that is judged by its output.
set(KORVEL_SOAK_FAILS "violations=[1-9]" "ERROR: AddressSanitizer" "ERROR: LeakSanitizer"
    "runtime error:" "korvel-sim: ")
foreach(human IN ITEMS scripted auto)
  foreach(rule IN ITEMS 1 2 3)
    foreach(seed IN ITEMS 11 29 53)
      math(EXPR run_seed "${seed} * 7 + ${rule}")
      add_test(NAME soak.${human}.rule${rule}.seed${run_seed}
               COMMAND korvel-sim --hands ${KORVEL_SOAK_HANDS} --seed ${run_seed} --rule ${rule}
                       --human ${human} --check)
      set_tests_properties(soak.${human}.rule${rule}.seed${run_seed} PROPERTIES
                           TIMEOUT 600 LABELS soak
                           FAIL_REGULAR_EXPRESSION "${KORVEL_SOAK_FAILS}")
      if(human STREQUAL "scripted")
        set_tests_properties(soak.${human}.rule${rule}.seed${run_seed} PROPERTIES
                             PASS_REGULAR_EXPRESSION
                             "chi_made=[1-9][0-9]* chi_forced_made=[1-9][0-9]* .*violations=0[^0-9]")
      endif()
    endforeach()
  endforeach()
endforeach()

# The trace: every line one JSON object of a known event, the start line first.
add_test(NAME soak.trace
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:korvel-sim>
                 -DTRACE=${CMAKE_CURRENT_BINARY_DIR}/soak-trace.jsonl
                 -P ${CMAKE_SOURCE_DIR}/tools/CheckTrace.cmake)
set_tests_properties(soak.trace PROPERTIES TIMEOUT 600 LABELS soak)

# A 吃 pick the handlers refuse is given up with "取消吃牌" and the hand goes on: every pick of
# this run clicks one wrong card.
add_test(NAME soak.chi-refused-picks-are-cancelled
         COMMAND korvel-sim --hands 40 --seed 3 --rule 3 --human scripted --check
                 --inject-fault chi)
set_tests_properties(soak.chi-refused-picks-are-cancelled PROPERTIES
                     TIMEOUT 300 LABELS soak FAIL_REGULAR_EXPRESSION "${KORVEL_SOAK_FAILS}"
                     PASS_REGULAR_EXPRESSION
                     "chi_failed=[1-9][0-9]* chi_cancelled=[1-9][0-9]* .*violations=0[^0-9]")

# The checks themselves: a run whose table is spoiled on purpose must report violations.
foreach(fault IN ITEMS lose duplicate total)
  add_test(NAME soak.checks-catch-${fault}
           COMMAND korvel-sim --hands 4 --seed 3 --human auto --check --inject-fault ${fault})
  set_tests_properties(soak.checks-catch-${fault} PROPERTIES
                       TIMEOUT 300 LABELS soak PASS_REGULAR_EXPRESSION "violations=[1-9]")
endforeach()
