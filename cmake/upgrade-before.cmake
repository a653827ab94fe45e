# Installing over an older program folder: its database, which may hold the user's own
# units, is kept beside the new one as a dated backup before the new one is written. The
# user's saved defaults (conv_def.txt) are never overwritten by the install.
set(QX_INSTALL_DIR "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/quantix")
set(QX_UPGRADE_BACKUP "")
if(EXISTS "${QX_INSTALL_DIR}/conversions.mdb")
  string(TIMESTAMP QX_STAMP "%Y-%m-%d-%H%M%S")
  set(QX_UPGRADE_BACKUP "${QX_INSTALL_DIR}/conversions-${QX_STAMP}.mdb.bak")
  file(RENAME "${QX_INSTALL_DIR}/conversions.mdb" "${QX_UPGRADE_BACKUP}" RESULT QX_RENAMED)
  if(NOT QX_RENAMED STREQUAL "0")
    message(FATAL_ERROR "The database of the installed Quantix could not be set aside "
                        "(${QX_RENAMED}); nothing was installed. Check the permissions of "
                        "${QX_INSTALL_DIR}.")
  endif()
  message(STATUS "Kept the installed database as ${QX_UPGRADE_BACKUP}")
endif()
