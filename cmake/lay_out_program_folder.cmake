# Copies the default program folder (data/) beside the executables, leaving out the sources that the
# build turns into files of its own (the engine database and the print templates' stock values).
file(GLOB_RECURSE entries RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(entry IN LISTS entries)
  if(entry MATCHES "^engine/")
    continue()
  endif()
  if(entry MATCHES "^print_template/")
    continue()
  endif()
  get_filename_component(folder ${entry} DIRECTORY)
  file(MAKE_DIRECTORY ${TARGET}/${folder})
  file(COPY_FILE ${SOURCE}/${entry} ${TARGET}/${entry} ONLY_IF_DIFFERENT)
endforeach()
