# The engine's behaviour signature: one simulator run on a fixed seed, reduced to its summary line
# (without the speed) and the SHA-256 of its game trace and of its evaluation trace. Any change to
# what the engine decides, in what order, moves one of the three.
#
# With KORVEL_FINGERPRINT_UPDATE=1 in the environment the run's line replaces the kept one in
# EXPECTED; without it, the run must match the kept line exactly.
cmake_minimum_required(VERSION 3.25)
foreach(var IN ITEMS SIM OUT EXPECTED KEY RULE HUMAN SEED HANDS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "Fingerprint.cmake needs -D${var}=")
  endif()
endforeach()

execute_process(COMMAND ${SIM} --hands ${HANDS} --seed ${SEED} --rule ${RULE} --human ${HUMAN}
                        --trace ${OUT}-game.jsonl --eval-trace ${OUT}-eval.jsonl
                RESULT_VARIABLE rc OUTPUT_VARIABLE summary ERROR_VARIABLE errors)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "korvel-sim failed (${rc}): ${summary}${errors}")
endif()
string(REGEX REPLACE " *hands_per_sec=[0-9]+" "" summary "${summary}")
string(STRIP "${summary}" summary)
file(SHA256 ${OUT}-game.jsonl game_sum)
file(SHA256 ${OUT}-eval.jsonl eval_sum)
file(REMOVE ${OUT}-game.jsonl ${OUT}-eval.jsonl)
set(line "${KEY}: ${summary} trace=${game_sum} eval_trace=${eval_sum}")

set(kept "")
if(EXISTS ${EXPECTED})
  file(STRINGS ${EXPECTED} kept_lines ENCODING UTF-8 REGEX "^${KEY}: ")
  if(kept_lines)
    list(GET kept_lines 0 kept)
  endif()
endif()

if("$ENV{KORVEL_FINGERPRINT_UPDATE}")
  set(others "")
  if(EXISTS ${EXPECTED})
    file(STRINGS ${EXPECTED} all_lines ENCODING UTF-8)
    foreach(other IN LISTS all_lines)
      if(NOT other MATCHES "^${KEY}: ")
        string(APPEND others "${other}\n")
      endif()
    endforeach()
  endif()
  file(WRITE ${EXPECTED} "${others}${line}\n")
  message(STATUS "${line}")
elseif(NOT line STREQUAL kept)
  message(FATAL_ERROR "The engine's behaviour moved.\n kept: ${kept}\n  now: ${line}\n"
                      "If the change is meant to alter play, rerun with "
                      "scripts/fingerprint --update and say why in the commit.")
endif()
