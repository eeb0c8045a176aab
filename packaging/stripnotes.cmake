# Run by CPack once the packages' files are staged and stripped, before it packs them: takes the
# .comment and .note sections, which only name the compiler, out of every ELF file, as
# Debian's own strip step does.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    execute_process(
        COMMAND "${CPACK_GLIM_STRIP}" --remove-section=.comment --remove-section=.note "${file}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cannot strip ${file}")
    endif()
endforeach()
