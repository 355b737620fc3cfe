# `cmake --install` makes its prefix a game directory: the programs, and the bundled world beside them.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set_property(CACHE CMAKE_INSTALL_PREFIX PROPERTY VALUE /opt/zarvane)
endif()

install(TARGETS GAME PLAYWIN ZARPM CONTROLS WARDEN CUSTOM TUNER COMPILE PICLIB ARTLIB READER QUIZMAKE RESET
        DESTINATION .)

# install(FILES) would overwrite what the sysop has edited.
install(CODE "execute_process(COMMAND_ERROR_IS_FATAL ANY COMMAND \"${PROJECT_SOURCE_DIR}/scripts/lay-out-game\"
                  \"${PROJECT_BINARY_DIR}/world\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")")
