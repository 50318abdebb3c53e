# Run by `cmake --install`: writes the widget host's autostart entry where sessions read it for
# the prefix being installed to (which --prefix may change after configuring), under DESTDIR.
#
# Sessions start what they find in the "autostart" folder of each of XDG_CONFIG_DIRS, which is
# /etc/xdg unless the session says otherwise, whatever the prefix. GNUInstallDirs gives /etc for
# the /usr prefix but /usr/local/etc for /usr/local, where no session looks, so both system
# prefixes use /etc/xdg/autostart. Any other prefix (a staging tree, a private one under /opt or
# a home) keeps the entry under itself, in <prefix>/etc/xdg/autostart, for its owner to add
# <prefix>/etc/xdg to XDG_CONFIG_DIRS; PELFIN_AUTOSTART_DIR names another folder outright.
#
# Expects pelfin_autostart_template, pelfin_autostart_staging, pelfin_autostart_dir (may be
# empty) and pelfin_bindir.
if(pelfin_autostart_dir)
    set(folder "${pelfin_autostart_dir}")
elseif(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/*$")
    set(folder "/etc/xdg/autostart")
else()
    set(folder "${CMAKE_INSTALL_PREFIX}/etc/xdg/autostart")
endif()
if(IS_ABSOLUTE "${pelfin_bindir}")
    set(PELFIN_WIDGET_HOST "${pelfin_bindir}/pelfin-widget-host")
else()
    set(PELFIN_WIDGET_HOST "${CMAKE_INSTALL_PREFIX}/${pelfin_bindir}/pelfin-widget-host")
endif()
# By its full path: a private prefix's bin is not on the session's PATH. At log-in the host
# starts with its widgets only; the gallery waits to be asked for.
set(PELFIN_WIDGET_HOST_EXEC "${PELFIN_WIDGET_HOST}")
# Written aside in a folder of this install's own: two installs of one build to different
# prefixes at once must not hand each other their entries.
string(RANDOM LENGTH 12 aside)
set(aside "${pelfin_autostart_staging}/${aside}")
configure_file("${pelfin_autostart_template}" "${aside}/app.pelfin.Pelfin.WidgetHost.desktop"
               @ONLY)
file(INSTALL DESTINATION "${folder}" TYPE FILE
     FILES "${aside}/app.pelfin.Pelfin.WidgetHost.desktop")
file(REMOVE_RECURSE "${aside}")
