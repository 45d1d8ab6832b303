# Registers the cases of a GoogleTest program with CTest, one entry per test
# source file, when CTest runs. Starting a sanitized Qt process takes most of a
# short case's time, so the cases of a file share one process; the cases whose
# full name matches one of the ALONE patterns run one to a process.
#
# An entry is named after its file below tests/ without "_test.cpp"
# ("platform/label"); `ctest -R platform/label` runs that file's cases.
#
# Read by CTest through the directory's TEST_INCLUDE_FILES with these set:
#   TEST_PROGRAM   the test program
#   GROUPS_FILE    where the generated entries go (made again whenever the
#                  program is newer)
#   ALONE          regular expressions over "Suite.Case"
#   ALONE_TIMEOUT  the time limit, in seconds, of each case run alone
#   ENVIRONMENT    the environment of every entry

# CTest reads this file without the project's policies.
cmake_policy(VERSION 3.25)

if(NOT EXISTS "${TEST_PROGRAM}")
    add_test(numbrix_tests_NOT_BUILT "${TEST_PROGRAM}")
    return()
endif()

if(NOT EXISTS "${GROUPS_FILE}" OR "${TEST_PROGRAM}" IS_NEWER_THAN "${GROUPS_FILE}")
    # The JSON listing names the source file of every case.
    set(listing_file "${GROUPS_FILE}.json")
    execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests "--gtest_output=json:${listing_file}"
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result
                    TIMEOUT 120)
    if(NOT result EQUAL 0 OR NOT EXISTS "${listing_file}")
        message(FATAL_ERROR "Listing the tests of ${TEST_PROGRAM} failed (${result}):\n"
                            "${output}\n${errors}")
    endif()
    file(READ "${listing_file}" listing)

    # Per file: its suites, and for each suite the cases it holds there.
    set(files "")
    set(alone_entries "")
    set(names "")
    string(JSON suite_count LENGTH "${listing}" testsuites)
    math(EXPR last_suite "${suite_count} - 1")
    foreach(s RANGE ${last_suite})
        string(JSON suite_json GET "${listing}" testsuites ${s})
        string(JSON suite GET "${suite_json}" name)
        string(MAKE_C_IDENTIFIER "${suite}" suite_key)
        string(JSON case_count LENGTH "${suite_json}" testsuite)
        set("count_${suite_key}" ${case_count})
        math(EXPR last_case "${case_count} - 1")
        foreach(c RANGE ${last_case})
            string(JSON case_json GET "${suite_json}" testsuite ${c})
            string(JSON case GET "${case_json}" name)
            set(name "${suite}.${case}")
            set(is_alone FALSE)
            foreach(pattern IN LISTS ALONE)
                if(name MATCHES "${pattern}")
                    set(is_alone TRUE)
                endif()
            endforeach()
            if(is_alone)
                list(APPEND names "${name}")
                string(APPEND alone_entries
                       "add_test([==[${name}]==] [==[${TEST_PROGRAM}]==] [==[--gtest_filter=${name}]==])\n"
                       "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${ALONE_TIMEOUT} COST 1000)\n")
                continue()
            endif()
            string(JSON path GET "${case_json}" file)
            string(REGEX REPLACE "^.*/tests/" "" group "${path}")
            string(REGEX REPLACE "_test\\.cpp$" "" group "${group}")
            string(MAKE_C_IDENTIFIER "${group}" key)
            if(NOT key IN_LIST files)
                list(APPEND files "${key}")
                set("group_${key}" "${group}")
                set("suites_${key}" "")
            endif()
            if(NOT suite IN_LIST "suites_${key}")
                list(APPEND "suites_${key}" "${suite}")
                set("cases_${key}_${suite_key}" "")
            endif()
            list(APPEND "cases_${key}_${suite_key}" "${name}")
        endforeach()
    endforeach()

    # A suite wholly in one file and never run alone is named by "Suite.*";
    # otherwise its cases of that file are named one by one.
    set(entries "")
    foreach(key IN LISTS files)
        set(filter "")
        foreach(suite IN LISTS "suites_${key}")
            string(MAKE_C_IDENTIFIER "${suite}" suite_key)
            list(LENGTH "cases_${key}_${suite_key}" here)
            if(here EQUAL "${count_${suite_key}}")
                list(APPEND filter "${suite}.*")
            else()
                list(APPEND filter ${cases_${key}_${suite_key}})
            endif()
        endforeach()
        string(REPLACE ";" ":" filter "${filter}")
        set(name "${group_${key}}")
        list(APPEND names "${name}")
        string(APPEND entries
               "add_test([==[${name}]==] [==[${TEST_PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n")
    endforeach()

    # The cases run alone are the long ones: they go first, and the files fill the cores around
    # them.
    set(properties "")
    foreach(name IN LISTS names)
        string(APPEND properties
               "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
    endforeach()
    file(WRITE "${GROUPS_FILE}" "${alone_entries}${entries}${properties}")
endif()

include("${GROUPS_FILE}")
