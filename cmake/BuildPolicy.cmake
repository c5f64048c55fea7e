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
