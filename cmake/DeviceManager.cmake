# dm_library(<name> [DEPS <targets...>] [PRIVATE_DEPS <targets...>])
# A static library made of every .cpp file in the calling folder (main.cpp excepted).
# A folder with no sources yet gives an interface library, so dependants still link.
function(dm_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# dm_link_existing(<target> <PUBLIC|PRIVATE|INTERFACE> <candidates...>)
# Links those of the candidate targets that the build has (folders join the build as they are written).
function(dm_link_existing target scope)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  foreach(candidate ${ARGN})
    if(TARGET ${candidate})
      target_link_libraries(${target} ${scope} ${candidate})
    endif()
  endforeach()
endfunction()

# The libraries of the system and its platform layer, lowest layer first.
set(DM_ALL_LIBRARIES platform_core platform_ui platform_net platform_usb platform_serial platform_dfu
    model text res appservices device grid flashing gridrows gridrules settings archiveviews firmware app CACHE INTERNAL "")

# The serial flash loader's folder, under the install prefix and in the same
# way under the build folder: the program finds it from its own folder
# (flashing/FlashLoaderCommandLine.h).
set(DM_FLASH_LOADER_FOLDER libexec/TarvoVelmixDeviceManager CACHE INTERNAL "")

# dm_test(<subsystem> DEPS <targets...>)
# One GoogleTest executable made of every .cpp file in the calling folder, registered with CTest.
function(dm_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  # test_data_home gives each test executable a temporary user data folder.
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} test_data_home test_support GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 900
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
endfunction()
