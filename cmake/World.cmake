# Builds a ready game directory from the sources of a world. docs/worlds.md describes them.

# zarvane_world(<target> <game directory> FOLDERS <folder>... [NUMBERED_TEXTS] [WITH_ART])
# A file in a later folder takes the place of one with the same name in an earlier folder.
# NUMBERED_TEXTS leaves the folders' texts aside and words every game text n as "[n]".
# WITH_ART adds the palette and the bitmap libraries that PLAYWIN needs.
function(zarvane_world target game)
    cmake_parse_arguments(PARSE_ARGV 2 world "NUMBERED_TEXTS;WITH_ART" "" "FOLDERS")
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${target}-work)
    file(MAKE_DIRECTORY ${game} ${work})

    # Each step adds what it makes to `made`. COMPILE reads what is made before it.
    set(made "")
    world_tables()
    world_texts()
    world_scripts()
    world_copies(sources)
    world_step(GAME.DEF COMMAND COMPILE /YES > ${work}/compile.log DEPENDS COMPILE ${made})
    world_copies(documents)
    world_trivia()
    world_pictures()
    if(world_WITH_ART)
        world_art()
    endif()
    add_custom_target(${target} ALL DEPENDS ${made})
endfunction()

# What follows works on the variables of zarvane_world.

# The world's files that match a pattern, in the order of their names.
function(world_files result pattern)
    set(names "")
    foreach(folder ${world_FOLDERS})
        cmake_path(ABSOLUTE_PATH folder NORMALIZE)
        file(GLOB files CONFIGURE_DEPENDS ${folder}/${pattern})
        foreach(file ${files})
            cmake_path(GET file FILENAME name)
            if(NOT name MATCHES "^\\.|~$")
                list(APPEND names ${name})
                set(path_of_${name} ${file})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES names)
    list(SORT names)
    set(files "")
    foreach(name ${names})
        list(APPEND files ${path_of_${name}})
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# What MKWORLD calls the files that it makes of these: their names in capitals, perhaps with a new extension.
function(world_output_names result files extension)
    list(TRANSFORM files REPLACE ".*/" "")
    if(extension)
        list(TRANSFORM files REPLACE "\\.[^.]*$" ${extension})
    endif()
    list(TRANSFORM files TOUPPER)
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# world_step(<files that it makes in the game directory> COMMAND ... DEPENDS ...)
macro(world_step names)
    set(outputs ${names})
    if(outputs)
        list(TRANSFORM outputs PREPEND ${game}/)
        add_custom_command(OUTPUT ${outputs} ${ARGN} WORKING_DIRECTORY ${game} VERBATIM)
        list(APPEND made ${outputs})
    endif()
endmacro()

# world_mkworld(<files that it makes> <command> <sources>...)
macro(world_mkworld names command)
    world_step("${names}" COMMAND MKWORLD ${command} ${ARGN} DEPENDS MKWORLD ${ARGN})
endmacro()

macro(world_tables)
    world_files(devices tables/devices*.txt)
    foreach(table terrain setup quests)
        world_files(${table} tables/${table}.txt)
    endforeach()
    world_mkworld(DEVICES.BIN devices ${devices})
    world_mkworld(TERRAIN.BIN terrain ${terrain})
    world_mkworld(MISC.BIN setup ${setup})
    world_mkworld(QUEST.BIN quests ${quests})
    world_files(maps maps/*.txt)
    world_output_names(map_names "${maps}" .MAP)
    world_mkworld("${map_names}" maps ${terrain} ${maps})
endmacro()

macro(world_texts)
    if(world_NUMBERED_TEXTS)
        world_mkworld(STRINGS.TXT numbered-texts)
    else()
        world_files(texts texts/*.txt)
        world_mkworld(STRINGS.TXT texts ${texts})
    endif()
    world_files(menus menus/*.txt)
    world_mkworld(MENU.TXT menus ${menus})
endmacro()

macro(world_scripts)
    world_files(scripts scripts/*)
    world_step(KETH.OUT COMMAND KECOMP KETH.OUT ${scripts} DEPENDS KECOMP ${scripts})
endmacro()

macro(world_copies folder)
    world_files(copies ${folder}/*)
    world_output_names(copy_names "${copies}" "")
    world_mkworld("${copy_names}" copy ${copies})
endmacro()

macro(world_trivia)
    if(${game}/TRIVIA.TXT IN_LIST made)
        world_step(TRIVIA.DEF COMMAND QUIZMAKE > ${work}/quizmake.log DEPENDS QUIZMAKE ${game}/TRIVIA.TXT)
    endif()
endmacro()

# The ANSI files stay outside the game directory, where the library holds them all.
macro(world_pictures)
    world_files(pictures pictures/*.txt)
    world_output_names(picture_names "${pictures}" .ANS)
    set(additions "")
    foreach(name ${picture_names})
        list(APPEND additions COMMAND ARTLIB ADD ${name} > artlib.log)
    endforeach()
    if(pictures)
        add_custom_command(OUTPUT ${game}/ANSI.DEF
            COMMAND MKWORLD pictures ${pictures}
            COMMAND ${CMAKE_COMMAND} -E rm -f ANSI.DEF
            ${additions}
            COMMAND ${CMAKE_COMMAND} -E copy ANSI.DEF ${game}
            DEPENDS MKWORLD ARTLIB ${pictures} WORKING_DIRECTORY ${work} VERBATIM)
        list(APPEND made ${game}/ANSI.DEF)
    endif()
endmacro()

# So do the BMP files.
macro(world_art)
    world_files(palette art/palette.txt)
    world_files(drawings art/*.txt)
    list(REMOVE_ITEM drawings ${palette})
    set(art_files ZARVGA.PAL BMPSTD.RES BMPBIG.RES)
    list(TRANSFORM art_files PREPEND ${game}/ OUTPUT_VARIABLE outputs)
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E rm -rf standard big ${art_files}
        COMMAND ${CMAKE_COMMAND} -E make_directory standard big
        COMMAND MKWORLD art ${palette} ${drawings}
        COMMAND PICLIB /MAIN ADD "standard\\*.BMP" /BIGPIC ADD "big\\*.BMP" > piclib.log
        COMMAND ${CMAKE_COMMAND} -E copy ${art_files} ${game}
        DEPENDS MKWORLD PICLIB ${palette} ${drawings} WORKING_DIRECTORY ${work} VERBATIM)
    list(APPEND made ${outputs})
endmacro()
