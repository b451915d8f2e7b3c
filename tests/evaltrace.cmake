# The evaluation trace: one JSON line per EvaluateHand call, and a run with the trace is the
# same run as one without it.
if(NOT TARGET korvel-sim)
  return()
endif()

add_test(NAME soak.eval-trace
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:korvel-sim>
                 -DOUT=${CMAKE_CURRENT_BINARY_DIR}/eval-trace
                 -P ${CMAKE_SOURCE_DIR}/tools/CheckEvalTrace.cmake)
set_tests_properties(soak.eval-trace PROPERTIES TIMEOUT 600 LABELS soak)
