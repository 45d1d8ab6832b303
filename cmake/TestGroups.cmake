# Registers the cases of a GoogleTest program with CTest, one entry per test
# suite, when CTest runs. Starting a sanitized Qt process takes most of a
# short case's time, so the cases of a suite share one process; the cases whose
# full name matches one of the ALONE patterns run one to a process.
#
# Read by CTest through the directory's TEST_INCLUDE_FILES with these set:
#   TEST_PROGRAM   the test program
#   GROUPS_FILE    where the generated entries go (made again whenever the
#                  program is newer)
#   ALONE          regular expressions over "Suite.Case"
#   ALONE_TIMEOUT  the time limit, in seconds, of each case run alone
#   ENVIRONMENT    the environment of every entry

if(NOT EXISTS "${TEST_PROGRAM}")
    add_test(numbrix_tests_NOT_BUILT "${TEST_PROGRAM}")
    return()
endif()

if(NOT EXISTS "${GROUPS_FILE}" OR "${TEST_PROGRAM}" IS_NEWER_THAN "${GROUPS_FILE}")
    execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests
                    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result
                    TIMEOUT 120)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Listing the tests of ${TEST_PROGRAM} failed (${result}):\n"
                            "${listing}\n${errors}")
    endif()

    set(suites "")
    set(suite "")
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
        # Drop "  # GetParam() = ..." and "  # TypeParam = ...".
        string(REGEX REPLACE " *#.*$" "" line "${line}")
        if(line MATCHES "^([^ ]+)\\.$")
            set(suite "${CMAKE_MATCH_1}")
            list(APPEND suites "${suite}")
            set("cases_${suite}" "")
        elseif(line MATCHES "^  ([^ ]+)$" AND suite)
            list(APPEND "cases_${suite}" "${CMAKE_MATCH_1}")
        endif()
    endforeach()

    set(entries "")
    set(alone_entries "")
    set(names "")
    foreach(suite IN LISTS suites)
        set(grouped "")
        set(excluded "")
        foreach(case IN LISTS "cases_${suite}")
            set(name "${suite}.${case}")
            set(is_alone FALSE)
            foreach(pattern IN LISTS ALONE)
                if(name MATCHES "${pattern}")
                    set(is_alone TRUE)
                endif()
            endforeach()
            if(is_alone)
                list(APPEND excluded "${name}")
                list(APPEND names "${name}")
                string(APPEND alone_entries
                       "add_test([==[${name}]==] [==[${TEST_PROGRAM}]==] [==[--gtest_filter=${name}]==])\n"
                       "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${ALONE_TIMEOUT} COST 1000)\n")
            else()
                list(APPEND grouped "${name}")
            endif()
        endforeach()
        if(grouped)
            set(filter "${suite}.*")
            if(excluded)
                string(REPLACE ";" ":" excluded "${excluded}")
                string(APPEND filter "-${excluded}")
            endif()
            string(APPEND entries
                   "add_test([==[${suite}]==] [==[${TEST_PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n")
            list(APPEND names "${suite}")
        endif()
    endforeach()

    # The cases run alone are the long ones: they go first, and the suites fill the cores around
    # them.
    set(properties "")
    foreach(name IN LISTS names)
        string(APPEND properties
               "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
    endforeach()
    file(WRITE "${GROUPS_FILE}" "${alone_entries}${entries}${properties}")
endif()

include("${GROUPS_FILE}")
