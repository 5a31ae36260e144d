# SPDX-License-Identifier: MIT
# The manual pages, the shell completion, the Debian copyright file, and the Debian package that
# CPack builds from the install rules (scripts/package runs it).

# Manual pages: filled in with the version, then compressed as Debian ships them (gzip -9n keeps
# no name and no time stamp, so the same source gives the same file).
set(RATEMESH_MAN_PAGES ratemesh-table.1)
if(RATEMESH_BUILD_GUI)
    list(APPEND RATEMESH_MAN_PAGES ratemesh32.1)
endif()
set(RATEMESH_MAN_OUTPUTS)
foreach(page IN LISTS RATEMESH_MAN_PAGES)
    set(source "${PROJECT_SOURCE_DIR}/resources/man/${page}.in")
    set(configured "${PROJECT_BINARY_DIR}/man/${page}")
    configure_file("${source}" "${configured}" @ONLY)
    add_custom_command(OUTPUT "${configured}.gz"
        COMMAND gzip -9 -n -c "${configured}" > "${configured}.gz"
        DEPENDS "${configured}"
        COMMENT "Compressing the manual page ${page}"
        VERBATIM)
    list(APPEND RATEMESH_MAN_OUTPUTS "${configured}.gz")
    install(FILES "${configured}.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(ratemesh_man_pages ALL DEPENDS ${RATEMESH_MAN_OUTPUTS})

# bash-completion loads a command's completion from this folder the first time it is needed.
install(FILES "${PROJECT_SOURCE_DIR}/resources/bash-completion/ratemesh-table"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

if(NOT RATEMESH_BUILD_GUI)
    return()
endif()

# Writes a generated file only when its text changes, so that what is made from it is not
# remade on every configure.
function(ratemesh_write_file path text)
    file(WRITE "${path}.new" "${text}")
    configure_file("${path}.new" "${path}" COPYONLY)
    file(REMOVE "${path}.new")
endfunction()

# The maker, its address and home page come from where the program itself takes them:
# app/Addresses.h (the one file a distributor edits) and the maker named in the metainfo.
function(ratemesh_read_setting file regex out)
    file(STRINGS "${file}" lines REGEX "${regex}")
    if(NOT lines MATCHES "${regex}")
        message(FATAL_ERROR "Packaging: no match for '${regex}' in ${file}")
    endif()
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
ratemesh_read_setting("${PROJECT_SOURCE_DIR}/app/Addresses.h"
    "WebHost\\[\\] = \"([^\"]+)\"" RATEMESH_WEB_HOST)
ratemesh_read_setting("${PROJECT_SOURCE_DIR}/app/Addresses.h"
    "SupportMailbox\\[\\] = \"([^\"]+)\"" RATEMESH_SUPPORT_MAILBOX)
# RATEMESH_METAINFO_FILE: the metainfo as resources/ makes it.
if(NOT EXISTS "${RATEMESH_METAINFO_FILE}")
    message(FATAL_ERROR "Packaging: resources/ names no metainfo file (RATEMESH_METAINFO_FILE)")
endif()
ratemesh_read_setting("${RATEMESH_METAINFO_FILE}" "<developer_name>([^<]+)</developer_name>"
    RATEMESH_MAKER)
file(READ "${RATEMESH_METAINFO_FILE}" RATEMESH_METAINFO_TEXT)

# Debian's copyright file in its machine-readable form, with the licence text as LICENSE has it.
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" RATEMESH_LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _ "${RATEMESH_LICENSE}")
set(RATEMESH_COPYRIGHT_HOLDERS "${CMAKE_MATCH_1}")
string(FIND "${RATEMESH_LICENSE}" "Permission" start)
string(SUBSTRING "${RATEMESH_LICENSE}" ${start} -1 RATEMESH_LICENSE)
string(REGEX REPLACE "\n+$" "" RATEMESH_LICENSE "${RATEMESH_LICENSE}")
string(REPLACE "\n\n" "\n.\n" RATEMESH_LICENSE "${RATEMESH_LICENSE}")
string(REPLACE "\n" "\n " RATEMESH_LICENSE "${RATEMESH_LICENSE}")
ratemesh_write_file("${PROJECT_BINARY_DIR}/copyright"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Ratemesh 32
Upstream-Contact: ${RATEMESH_MAKER} <${RATEMESH_SUPPORT_MAILBOX}>
Source: https://${RATEMESH_WEB_HOST}/

Files: *
Copyright: ${RATEMESH_COPYRIGHT_HOLDERS}
License: Expat
 ${RATEMESH_LICENSE}
")
set(RATEMESH_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/ratemesh32)
install(FILES "${PROJECT_BINARY_DIR}/copyright" DESTINATION ${RATEMESH_PACKAGE_DOCDIR})

# The date as the changelog writes it ("Fri, 18 Dec 2026 00:00:00 +0000") for the first
# YYYY-MM-DD of the metainfo's releases, or for today if it has none.
function(ratemesh_changelog_date metainfo out)
    string(REGEX MATCH "<release [^>]*date=\"([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\""
        _ "${metainfo}")
    if(CMAKE_MATCH_1)
        set(year ${CMAKE_MATCH_1})
        math(EXPR month "${CMAKE_MATCH_2}")
        math(EXPR day "${CMAKE_MATCH_3}")
    else()
        string(TIMESTAMP year "%Y" UTC)
        string(TIMESTAMP month "%m" UTC)
        string(TIMESTAMP day "%d" UTC)
        math(EXPR month "${month}")
        math(EXPR day "${day}")
    endif()
    # The weekday by Zeller's congruence, which counts January and February with the year before.
    set(y ${year})
    set(m ${month})
    if(m LESS 3)
        math(EXPR m "${m} + 12")
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday
        "(${day} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
    set(weekdays Sat Sun Mon Tue Wed Thu Fri)
    list(GET weekdays ${weekday} weekday)
    math(EXPR month "${month} - 1")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET months ${month} month)
    if(day LESS 10)
        set(day "0${day}")
    endif()
    set(${out} "${weekday}, ${day} ${month} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
ratemesh_changelog_date("${RATEMESH_METAINFO_TEXT}" RATEMESH_RELEASE_DATE)

# Debian's changelog (a native package carries one): one entry for this version, dated with the
# newest release of the metainfo, the date that software centres show.
ratemesh_write_file("${PROJECT_BINARY_DIR}/changelog"
"ratemesh32 (${PROJECT_VERSION}) stable; urgency=medium

  * Ratemesh 32 ${PROJECT_VERSION}.

 -- ${RATEMESH_MAKER} <${RATEMESH_SUPPORT_MAILBOX}>  ${RATEMESH_RELEASE_DATE}
")
add_custom_command(OUTPUT "${PROJECT_BINARY_DIR}/changelog.gz"
    COMMAND gzip -9 -n -c "${PROJECT_BINARY_DIR}/changelog" > "${PROJECT_BINARY_DIR}/changelog.gz"
    DEPENDS "${PROJECT_BINARY_DIR}/changelog"
    VERBATIM)
add_custom_target(ratemesh_changelog ALL DEPENDS "${PROJECT_BINARY_DIR}/changelog.gz")
install(FILES "${PROJECT_BINARY_DIR}/changelog.gz" DESTINATION ${RATEMESH_PACKAGE_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ratemesh32)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${RATEMESH_MAKER}")
set(CPACK_PACKAGE_CONTACT "${RATEMESH_MAKER} <${RATEMESH_SUPPORT_MAILBOX}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "loan calculator that shows a whole range of loans at once")
set(CPACK_PACKAGE_DESCRIPTION
"Describe one loan with three of its four quantities (loan amount, term in
years, annual interest rate, monthly payment) and Ratemesh 32 fills a grid of
77 neighbouring loans around it, stepping two of the quantities by increments
you choose:
  - monthly payments for a range of loan amounts and interest rates;
  - loan amounts for a range of monthly payments and interest rates;
  - interest rates for a range of loan amounts and monthly payments.
The grid prints as a one-page chart, with a print preview.

A double-click on any loan of the grid opens its schedule, month by month
and to the cent: what each payment pays of interest and of principal, what
is still owed, the totals, a chart, and what an extra monthly payment saves;
it prints, saves as CSV and copies into a spreadsheet.

The package also holds ratemesh-table, which prints the same grids on the
command line as an aligned table, as tab-separated values or as CSV, and
with --schedule the schedule of one loan.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${RATEMESH_WEB_HOST}/")
# The libraries come from the binaries themselves (dpkg-shlibdeps). The window and the chart
# are laid out for Arial; Liberation Sans has its metrics, and no binary can say so.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# bash loads the tool's completion only through the bash-completion package.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion")

include(CPack)
