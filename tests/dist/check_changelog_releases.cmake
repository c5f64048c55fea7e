# cmake -DZR47_CHANGELOG=FILE -DEXPECTED=FILE -P check_changelog_releases.cmake: the changelog
# reads as the version and date of its newest entry and the <release> elements in EXPECTED.
include(${CMAKE_CURRENT_LIST_DIR}/../../dist/Changelog.cmake)
file(READ ${EXPECTED} expected)
set(got "${ZR47_CHANGELOG_VERSION} ${ZR47_RELEASE_DATE}\n${ZR47_RELEASES}")
if(NOT got STREQUAL expected)
  message(FATAL_ERROR "read from ${ZR47_CHANGELOG}:\n${got}\nexpected:\n${expected}")
endif()
