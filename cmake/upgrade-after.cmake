# After the new program folder is written: carry the user's own units and classes from the
# backup of the older database into the new one, and say what was carried.
if(QX_UPGRADE_BACKUP)
  execute_process(COMMAND "${QX_INSTALL_DIR}/quantix" --upgrade-from "${QX_UPGRADE_BACKUP}"
                  RESULT_VARIABLE QX_RESULT OUTPUT_VARIABLE QX_OUTPUT ERROR_VARIABLE QX_ERROR)
  message(STATUS "${QX_OUTPUT}")
  if(NOT QX_RESULT STREQUAL "0")
    message(FATAL_ERROR "Your own units were not carried into the new database: ${QX_ERROR}"
                        "The older database is kept unchanged as ${QX_UPGRADE_BACKUP}.")
  endif()
endif()
