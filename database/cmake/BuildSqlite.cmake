# Builds a SQLite file from SQL text files, in the given order.
#   cmake -DSQLITE3=<sqlite3> -DOUTPUT=<file> -DSQL_FILES=<a.sql|b.sql> -P BuildSqlite.cmake
# The file is written under a temporary name and renamed when complete, so a
# failed build never leaves a half-written database behind.

if(NOT SQLITE3 OR NOT OUTPUT OR NOT SQL_FILES)
    message(FATAL_ERROR "BuildSqlite.cmake: SQLITE3, OUTPUT and SQL_FILES are required")
endif()

string(REPLACE "|" ";" sql_files "${SQL_FILES}")
get_filename_component(out_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
set(temp "${OUTPUT}.building")
file(REMOVE "${temp}" "${temp}-journal")

set(script "${OUTPUT}.building.sql")
file(WRITE "${script}" ".bail on\nPRAGMA encoding = 'UTF-8';\nBEGIN;\n")
foreach(sql ${sql_files})
    if(NOT EXISTS "${sql}")
        file(REMOVE "${script}")
        message(FATAL_ERROR "BuildSqlite.cmake: missing SQL file ${sql}")
    endif()
    file(TO_CMAKE_PATH "${sql}" sql_path)
    file(APPEND "${script}" ".read '${sql_path}'\n")
endforeach()
file(APPEND "${script}" "COMMIT;\n")

execute_process(
    COMMAND "${SQLITE3}" -batch "${temp}"
    INPUT_FILE "${script}"
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
file(REMOVE "${script}")
if(NOT result EQUAL 0 OR errors)
    file(REMOVE "${temp}" "${temp}-journal")
    message(FATAL_ERROR "BuildSqlite.cmake: building ${OUTPUT} failed: ${errors}")
endif()
file(RENAME "${temp}" "${OUTPUT}")
