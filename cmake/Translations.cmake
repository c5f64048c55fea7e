# Qt Linguist files compiled into a program: lrelease turns each .ts into a .qm (messages keyed
# by their text id), and rcc puts the .qm files into a library of resources named
# `name`, under `prefix`. Code that reads them calls Q_INIT_RESOURCE(name) once. With OBJECT,
# an object library instead, whose resources every program linking it has from its start.
# The .qm files are stored uncompressed: QTranslator then reads them where they lie in the
# program, where a compressed one is unpacked into memory first.
find_program(ZR47_LRELEASE lrelease
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}
  REQUIRED)

function(zr47_add_translations name prefix)
  cmake_parse_arguments(ARG "OBJECT" "" "" ${ARGN})
  set(qm_files)
  set(qrc_entries)
  foreach(ts ${ARG_UNPARSED_ARGUMENTS})
    get_filename_component(base ${ts} NAME_WE)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/${name}/${base}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${ZR47_LRELEASE} -silent -idbased ${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
    list(APPEND qm_files ${qm})
    string(APPEND qrc_entries "    <file>${base}.qm</file>\n")
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}/${name}.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT
    "<RCC>\n  <qresource prefix=\"${prefix}\">\n${qrc_entries}  </qresource>\n</RCC>\n")
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}/qrc_${name}.cpp)
  add_custom_command(OUTPUT ${source}
    COMMAND Qt6::rcc --name ${name} --no-compress --output ${source} ${qrc}
    DEPENDS ${qrc} ${qm_files} Qt6::rcc VERBATIM)
  set_source_files_properties(${source} PROPERTIES SKIP_AUTOGEN ON)
  if(ARG_OBJECT)
    add_library(${name} OBJECT ${source})
  else()
    add_library(${name} ${ZR47_LIBRARY_KIND} ${source})
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  target_link_libraries(${name} PRIVATE Qt6::Core)
endfunction()
