# An installation with stripping (CPack's, `cmake --install --strip`) strips as Debian's
# dh_strip does: the install rules call CMAKE_STRIP, here a wrapper of the system's strip that
# also removes the .comment and .note sections. Included before the folders that install
# targets, so that their install rules see the wrapper.
if(CMAKE_STRIP)
  set(ZR47_SYSTEM_STRIP ${CMAKE_STRIP})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/strip.sh.in ${PROJECT_BINARY_DIR}/zr47-strip
    @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
  set(CMAKE_STRIP ${PROJECT_BINARY_DIR}/zr47-strip)
endif()
