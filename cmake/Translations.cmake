# SPDX-License-Identifier: MIT
# Qt's translation tools, lupdate and lrelease. Debian's qt6-l10n-tools carries both; the CMake
# functions that wrap them (Qt6LinguistTools) come only with qt6-tools-dev, which brings Designer,
# Assistant, Linguist and Qt Quick along, so the two commands are driven from here instead.
set(_ratemesh_qt_bins /usr/lib/qt6/bin)
if(QT6_INSTALL_PREFIX AND QT6_INSTALL_BINS)
    list(PREPEND _ratemesh_qt_bins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
endif()
# Qt 6's own tools only: Qt 5's lrelease writes files that Qt 6 reads, but its lupdate does not
# know Qt 6's sources.
find_program(RATEMESH_LRELEASE NAMES lrelease HINTS ${_ratemesh_qt_bins} NO_DEFAULT_PATH)
find_program(RATEMESH_LUPDATE NAMES lupdate HINTS ${_ratemesh_qt_bins} NO_DEFAULT_PATH)
if(NOT RATEMESH_LRELEASE)
    message(FATAL_ERROR "Qt 6's lrelease was not found: install qt6-l10n-tools (scripts/install-deps)")
endif()

# ratemesh_add_translations(<target> RESOURCE <name> FILES <ts>...)
# Compiles each .ts file to .qm and builds the .qm files into <target> as Qt resources under
# ":/translations/", so the program finds its translations wherever it is started from.
function(ratemesh_add_translations target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "RESOURCE" "FILES")
    set(qm_files)
    foreach(ts IN LISTS arg_FILES)
        get_filename_component(ts_path "${ts}" ABSOLUTE)
        get_filename_component(base "${ts}" NAME_WE)
        set(qm "${CMAKE_CURRENT_BINARY_DIR}/qm/${base}.qm")
        add_custom_command(OUTPUT "${qm}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/qm"
            COMMAND ${RATEMESH_LRELEASE} -silent "${ts_path}" -qm "${qm}"
            DEPENDS "${ts_path}"
            COMMENT "Compiling ${base}.ts"
            VERBATIM)
        list(APPEND qm_files "${qm}")
    endforeach()
    set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
    qt_add_resources(${target} "${arg_RESOURCE}"
        PREFIX "/translations"
        BASE "${CMAKE_CURRENT_BINARY_DIR}/qm"
        FILES ${qm_files}
        OPTIONS --format-version 1)
endfunction()
