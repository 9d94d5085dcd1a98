# The help window reads compiled help files through chmlib.
target_link_libraries(velmora_gui PUBLIC chm)
