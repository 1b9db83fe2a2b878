# Appends the program folder as a ZIP archive to the bare installer.
# cmake -DINSTALADOR=<bare installer> -DCARPETA=<program folder> -DSALIDA=<result>
#       -DZIP=<zip> [-DSTRIP=<strip>] -P empaquetar.cmake
file(GLOB_RECURSE ficheros LIST_DIRECTORIES true "${CARPETA}/*")
if(EXISTS "${SALIDA}")
  set(al_dia TRUE)
  # folders too: removing a file changes its folder's time
  foreach(f "${INSTALADOR}" "${CARPETA}" ${ficheros})
    if("${f}" IS_NEWER_THAN "${SALIDA}")
      set(al_dia FALSE)
      break()
    endif()
  endforeach()
  if(al_dia)
    return()
  endif()
endif()

set(archivo "${SALIDA}.zip")
set(temporal "${SALIDA}.tmp")
file(REMOVE "${archivo}" "${temporal}" "${temporal}.bin")

# Fastest deflate: the archive is made on every build that changes the folder.
execute_process(COMMAND "${ZIP}" -q -r -1 -X "${archivo}" .
                WORKING_DIRECTORY "${CARPETA}" RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "zip de ${CARPETA}: ${r}")
endif()

# Strip first: stripping afterwards would drop the archive.
file(COPY_FILE "${INSTALADOR}" "${temporal}.bin")
if(STRIP)
  execute_process(COMMAND "${STRIP}" "${temporal}.bin" RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "strip: ${r}")
  endif()
endif()
execute_process(COMMAND cat "${temporal}.bin" "${archivo}" OUTPUT_FILE "${temporal}" RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "cat: ${r}")
endif()
# Offsets counted from the start of the whole file.
execute_process(COMMAND "${ZIP}" -q -A "${temporal}" RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "zip -A: ${r}")
endif()
file(CHMOD "${temporal}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
file(RENAME "${temporal}" "${SALIDA}")
file(REMOVE "${archivo}" "${temporal}.bin")
