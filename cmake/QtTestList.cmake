# Run after a Qt Test program is linked: asks the program for its test functions (-functions) or,
# with ROWS, for every data row of them (-datatags), and writes OUTPUT, a CTest file that
# registers each as a test of its own, NAME.FUNCTION or NAME.FUNCTION:ROW, run as
# "PROGRAM FUNCTION" or "PROGRAM FUNCTION:ROW". So a function added to the program is a test at
# its next build, with no list kept by hand.
#   cmake -DPROGRAM=... -DNAME=... -DROWS=ON|OFF -DPROCESSORS=N -DCOST=N -DHOMES=DIR
#         -DENVIRONMENT=... -DOUTPUT=... -P QtTestList.cmake
# ENVIRONMENT is the tests' environment with "|" between variables; each test gets its own
# HOME under HOMES, so that tests running at the same time never share a settings file.
foreach(variable PROGRAM NAME PROCESSORS COST HOMES OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "QtTestList.cmake: ${variable} is not set")
  endif()
endforeach()

# The program is only asked what it holds; it runs no test. Without a display, offscreen; the
# sanitizers' leak report at exit is not the test's.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
if(ROWS)
  set(question -datatags)
else()
  set(question -functions)
endif()
execute_process(COMMAND ${PROGRAM} ${question} OUTPUT_VARIABLE listing RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${question} failed (${result}):\n${errors}")
endif()

# -functions prints "function()" a line; -datatags "Class function" or "Class function row".
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(tests)
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  if(ROWS)
    string(REGEX MATCH "^[^ ]+ ([^ ]+)( (.*))?$" matched "${line}")
    if(NOT matched)
      message(FATAL_ERROR "${PROGRAM} ${question}: unexpected line \"${line}\"")
    endif()
    set(selector ${CMAKE_MATCH_1})
    if(CMAKE_MATCH_3)
      string(APPEND selector ":${CMAKE_MATCH_3}")
    endif()
  else()
    string(REGEX REPLACE "\\(\\)$" "" selector "${line}")
  endif()
  list(APPEND tests "${selector}")
endforeach()
if(NOT tests)
  message(FATAL_ERROR "${PROGRAM} ${question} names no test")
endif()

string(REPLACE "|" ";" environment "${ENVIRONMENT}")
set(text "# Written by QtTestList.cmake from ${PROGRAM} ${question}.\n")
foreach(selector IN LISTS tests)
  set(test "${NAME}.${selector}")
  # A folder name without the characters of a data row that a path cannot hold well.
  string(MAKE_C_IDENTIFIER "${test}" folder)
  set(home "${HOMES}/${folder}.home")
  file(MAKE_DIRECTORY "${home}")
  string(APPEND text "add_test([==[${test}]==] [==[${PROGRAM}]==] [==[${selector}]==])\n"
    "set_tests_properties([==[${test}]==] PROPERTIES TIMEOUT 600 PROCESSORS ${PROCESSORS} COST ${COST} "
    "ENVIRONMENT "
    "[==[${environment};HOME=${home};XDG_CONFIG_HOME=${home}/.config]==])\n")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
