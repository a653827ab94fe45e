# Installing for every user of the machine, as the Debian package does: the program folder
# in <prefix>/lib/quantix (read-only for the users: each keeps a copy of the database, with
# the units they add, in their own data folder), the command quantix in <prefix>/bin, the
# manual page, the AppStream metadata and the package's documentation. scripts/package.sh
# builds the .deb from it with CPack.

set(QX_LIB_DIR lib/quantix)

# The program and its two libraries, stripped by CPack; beside it the database, the documents and the settings,
# which ask for the user's data folder even where the folder is writable (by root).
install(TARGETS quantix RUNTIME DESTINATION ${QX_LIB_DIR})
install(TARGETS quantix_commandline quantix_window quantix_searchservice LIBRARY DESTINATION ${QX_LIB_DIR})
install(DIRECTORY ${QUANTIX_PROGRAM_DIR}/ DESTINATION ${QX_LIB_DIR}
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        PATTERN quantix EXCLUDE
        PATTERN "libquantix-*.so" EXCLUDE
        PATTERN quantix.ini EXCLUDE
        PATTERN conv_def.txt EXCLUDE
        PATTERN "*.bak" EXCLUDE)
file(READ ${PROJECT_SOURCE_DIR}/data/quantix.ini QX_INI)
file(WRITE ${PROJECT_BINARY_DIR}/package/quantix.ini
     "${QX_INI}\n[Data]\n; Each user's database and saved defaults live in their data folder\n"
     "; ($XDG_DATA_HOME/quantix), never in this folder.\nFolder=user\n")
install(FILES ${PROJECT_BINARY_DIR}/package/quantix.ini DESTINATION ${QX_LIB_DIR})

install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
file(CREATE_LINK ../${QX_LIB_DIR}/quantix \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/quantix\"
     SYMBOLIC)")

# Manual page, changelog and copyright, compressed as Debian wants them (no time stamp).
find_program(QX_GZIP gzip REQUIRED)
set(QX_PACKAGE_DIR ${PROJECT_SOURCE_DIR}/data/package)
configure_file(${QX_PACKAGE_DIR}/quantix.1 ${PROJECT_BINARY_DIR}/package/quantix.1 @ONLY)
configure_file(${QX_PACKAGE_DIR}/changelog.in ${PROJECT_BINARY_DIR}/package/changelog @ONLY)
foreach(name quantix.1 changelog)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/package/${name}.gz
    COMMAND ${QX_GZIP} -9nf -k ${PROJECT_BINARY_DIR}/package/${name}
    DEPENDS ${PROJECT_BINARY_DIR}/package/${name}
    VERBATIM)
endforeach()
add_custom_target(quantix_package_files ALL
                  DEPENDS ${PROJECT_BINARY_DIR}/package/quantix.1.gz
                          ${PROJECT_BINARY_DIR}/package/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/package/quantix.1.gz DESTINATION share/man/man1)
install(FILES ${PROJECT_BINARY_DIR}/package/changelog.gz ${QX_PACKAGE_DIR}/copyright
        DESTINATION share/doc/quantix)

set(QX_HOMEPAGE ${QUANTIX_HOMEPAGE})
set(QX_RELEASE_DATE ${QUANTIX_RELEASE_DATE})
configure_file(${QX_PACKAGE_DIR}/quantix.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/package/org.example.quantix.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/org.example.quantix.metainfo.xml
        DESTINATION share/metainfo)

# The Debian package. Its dependencies are the shared libraries the program links, found by
# dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quantix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quantix developers <quantix@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUANTIX_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert measurements between units")
# CPack puts the summary first and indents the rest, writing " ." for the empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quantix is a desktop program for converting measurements between units:
choose a measurement class, an input and an output unit, type a number and
read the result in decimal or scientific form, with the two conversion
factors between the units.

Its database holds over 1,400 units in 50 classes, every factor exact to
the precision of a double and traced to its source. Users add classes and
units of their own, kept in their own data folder. The command line
converts, lists, exports and imports units without a desktop.")
include(CPack)
