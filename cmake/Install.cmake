# What `cmake --install` puts under the prefix: the program in bin; the serial
# flash loader in libexec, where the program looks for it
# (flashing/FlashLoaderCommandLine.h); the udev rules in lib/udev/rules.d, the
# folder a distribution's udev reads under /usr; the desktop entry in
# share/applications and the icons in share/icons/hicolor. The user's own
# files are not installed: the program makes its data folder at its first start.
install(TARGETS devicemanager RUNTIME DESTINATION bin)
install(TARGETS flash_loader RUNTIME DESTINATION ${DM_FLASH_LOADER_FOLDER})
install(FILES ${PROJECT_SOURCE_DIR}/platform/usb/70-devicemanager.rules DESTINATION lib/udev/rules.d)
install(DIRECTORY ${PROJECT_BINARY_DIR}/res/icons/ DESTINATION share/icons)
install(CODE "set(DM_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/res/desktop/TarvoVelmixDeviceManager.desktop.in\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake)
