# Each folder of the code is one static library that links only the folders
# below it. Programs link every folder, so they would resolve a call into a
# folder above; the folder's link check does not: it links the whole folder
# into a shared library with --no-undefined against just the libraries below
# it, so such a call fails the build there.
#
#   add_layer(NAME BELOW lib... [PACKAGES target...])
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "BELOW;PACKAGES")
    add_library(${name} STATIC)
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${layer_BELOW} ${layer_PACKAGES})

    set(empty ${CMAKE_BINARY_DIR}/layer_link_check.cpp)
    if(NOT EXISTS ${empty})
        file(WRITE ${empty} "// The link checks of the folders have no code of their own.\n")
    endif()
    add_library(${name}_links_alone SHARED ${empty})
    target_link_libraries(${name}_links_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
    target_link_options(${name}_links_alone PRIVATE LINKER:--no-undefined)
endfunction()
