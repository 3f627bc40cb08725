# AddressSanitizer and UndefinedBehaviorSanitizer for every target built so far (gcc or clang).
# Included at the end of the top CMakeLists.txt, it walks the folders and gives each compiled
# target the flags, so a sanitizer build needs no change anywhere else. Qt itself stays as
# Debian built it; only our own code is instrumented.

set(TOLVANE5_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)

function(tolvane5_sanitize_folder folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE" OR type STREQUAL "STATIC_LIBRARY"
           OR type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY"
           OR type STREQUAL "OBJECT_LIBRARY")
            target_compile_options(${target} PRIVATE ${TOLVANE5_SANITIZER_FLAGS})
            target_link_options(${target} PRIVATE -fsanitize=address,undefined)
        endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        tolvane5_sanitize_folder(${subfolder})
    endforeach()
endfunction()

tolvane5_sanitize_folder(${CMAKE_SOURCE_DIR})
