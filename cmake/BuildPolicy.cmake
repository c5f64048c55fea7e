# The build policy of every target in one place: language standard, warnings (fatal in Debug),
# Qt's strict string and connect rules, and the optional sanitizers.
option(ZR47_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(zr47_policy INTERFACE)
target_compile_features(zr47_policy INTERFACE cxx_std_20)
target_compile_options(zr47_policy INTERFACE
  -Wall -Wextra -Wpedantic -Wold-style-cast
  $<$<CONFIG:Debug>:-Werror>)
target_compile_definitions(zr47_policy INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
if(ZR47_SANITIZE)
  target_compile_options(zr47_policy INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(zr47_policy INTERFACE -fsanitize=address,undefined)
endif()

# The project's own libraries are static, so each program is one file. A test build may make
# them shared instead: each of the many test programs then loads one copy of them rather than
# carrying its own, which takes a sanitizer build's test folder from gigabytes to a fraction of
# that (scripts/test.sh does so for its test lines; the package is always built static).
option(ZR47_SHARED_LIBRARIES "Build the project's own libraries as shared libraries" OFF)
if(ZR47_SHARED_LIBRARIES)
  set(ZR47_LIBRARY_KIND SHARED)
else()
  set(ZR47_LIBRARY_KIND STATIC)
endif()

# mold links the many test programs several times faster than the default linker; install-deps
# installs it, and without it the default linker is used.
find_program(ZR47_MOLD mold)
if(ZR47_MOLD)
  target_link_options(zr47_policy INTERFACE -fuse-ld=mold)
endif()

# Precompiled Qt headers: each list is parsed once per library instead of once per source
# file; the tests take the test support library's (zr47_reuse_precompiled). A precompiled
# header the compiler finds unusable is only a slower build, never a failure. Off by default
# under a compiler launcher such as ccache, which does not cache compiles that use one.
set(ZR47_CORE_HEADERS <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap> <QObject>
  <QSettings> <QString> <QStringList> <QTextStream> <QVariant> <algorithm> <functional>
  <memory> <optional> <vector>)
set(ZR47_WIDGET_HEADERS ${ZR47_CORE_HEADERS} <QAction> <QApplication> <QCheckBox> <QComboBox>
  <QDialog> <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel>
  <QLineEdit> <QMainWindow> <QMdiArea> <QMenu> <QMessageBox> <QPainter> <QPushButton>
  <QRadioButton> <QTableView> <QTimer> <QVBoxLayout> <QWidget>)
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(precompiled_default OFF)
else()
  set(precompiled_default ON)
endif()
option(ZR47_PRECOMPILED_HEADERS "Precompile the common Qt headers" ${precompiled_default})
target_compile_options(zr47_policy INTERFACE -Wno-error=invalid-pch)
function(zr47_precompile target)
  if(ZR47_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
function(zr47_reuse_precompiled target)
  if(ZR47_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM zr47testsupport)
    # A test's own moc output is included by its source; the file the code generator compiles
    # besides is empty, and loading the large precompiled header into it would cost more than
    # compiling it.
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# Unity builds: the sources of a library are compiled in batches, one translation unit per eight
# files, so that the headers they share are parsed and their inline functions compiled once per
# batch instead of once per file. Each batch is one file to the compiler: names in anonymous
# namespaces must differ between the sources of a library (or the source is left out of the
# batches with SKIP_UNITY_BUILD_INCLUSION).
option(ZR47_UNITY_BUILD "Compile the libraries in batches of sources" ON)
function(zr47_unity target)
  if(ZR47_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()
