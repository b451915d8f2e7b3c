# Runs the generator twice into fresh folders and fails unless both runs wrote the same files
# byte for byte. Called by ctest with GENERATOR and WORK set.
foreach(run IN ITEMS first second)
  file(REMOVE_RECURSE ${WORK}/${run})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            ${GENERATOR} ${WORK}/${run}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed on its ${run} run")
  endif()
endforeach()
file(GLOB_RECURSE first_files RELATIVE ${WORK}/first ${WORK}/first/*)
file(GLOB_RECURSE second_files RELATIVE ${WORK}/second ${WORK}/second/*)
if(NOT first_files STREQUAL second_files)
  message(FATAL_ERROR "the two runs wrote different file lists")
endif()
foreach(name IN LISTS first_files)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/${name}
                          ${WORK}/second/${name} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${name} differs between two runs")
  endif()
endforeach()
list(LENGTH first_files count)
message(STATUS "${count} files identical in both runs")
