# The converter window's folder stands on no other window's: its library needs no symbol of
# theirs, and its sources include none of their headers.
#   cmake -DLIB=<libquantix_converter.a> -DSRC=<src/converter> -P standsalone.cmake
execute_process(COMMAND nm -C --undefined-only ${LIB} OUTPUT_VARIABLE undefined
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}")
endif()
string(REGEX MATCHALL "qx::(windows|definitions|documents|worksheets|review)::[^\n]*" found
       "${undefined}")
if(found)
  message(FATAL_ERROR "The converter window needs other windows' code:\n${found}")
endif()
file(GLOB sources ${SRC}/*.cpp ${SRC}/*.h)
foreach(source ${sources})
  file(STRINGS ${source} includes REGEX "#include \"(definitions|documents|worksheets|review)/")
  if(includes)
    message(FATAL_ERROR "${source} includes another window's header: ${includes}")
  endif()
endforeach()
