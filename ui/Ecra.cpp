/*
 * Finds out whether a display named by the environment accepts a connection, by opening one and
 * closing it at once. A platform already set in QT_QPA_PLATFORM ends the check with no probe;
 * otherwise X is tried first, and Wayland only when DISPLAY is empty or X fails. When Wayland is
 * the one that answers, QT_QPA_PLATFORM is set for Qt, which reads it while creating the
 * application object, so the check has to run before that.
 */
#include "ui/Ecra.h"

#include <QByteArray>
#include <QFileInfo>
#include <QLibraryInfo>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>

namespace ombrix {

namespace {

constexpr const char* SemEcra = "Sem ecrã: xvfb-run ombrix, ou QT_QPA_PLATFORM=offscreen ombrix.\n";

bool XResponde() {
    // xcb_connect gives back an object even when it fails, so the outcome is asked of that object,
    // and it is released in both cases.
    xcb_connection_t* ligacao = xcb_connect(nullptr, nullptr);
    const bool responde = xcb_connection_has_error(ligacao) == 0;
    xcb_disconnect(ligacao);
    return responde;
}

// The compositor's socket: WAYLAND_DISPLAY itself when absolute, else in XDG_RUNTIME_DIR.
bool WaylandResponde(const QByteArray& ANome) {
    const QByteArray caminho =
        ANome.startsWith('/') ? ANome : qgetenv("XDG_RUNTIME_DIR") + '/' + ANome;
    sockaddr_un endereco{};
    // The path needs room for its ending zero, supplied by the zeroed structure: with the 108
    // bytes of Linux, 107 pass and 108 are refused.
    if (caminho.size() >= static_cast<qsizetype>(sizeof endereco.sun_path))
        return false;
    endereco.sun_family = AF_UNIX;
    std::memcpy(endereco.sun_path, caminho.constData(), static_cast<std::size_t>(caminho.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool responde =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco) == 0;
    ::close(fd);
    return responde;
}

bool QtTemWayland() {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             QStringLiteral("/platforms/libqwayland-generic.so"));
}

} // namespace

std::string MotivoSemEcra() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return {}; // the user chose the platform
    const QByteArray x = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (x.isEmpty() && wayland.isEmpty())
        return std::string("Ombrix precisa de um ecrã, e não há nenhum (DISPLAY e WAYLAND_DISPLAY "
                           "estão vazios).\n") +
               SemEcra;
    if (!x.isEmpty() && XResponde())
        return {};
    // The plugin is looked for before the socket, as Qt could not start on wayland without it.
    if (!wayland.isEmpty() && QtTemWayland() && WaylandResponde(wayland)) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        return {};
    }
    std::string indicados;
    if (!x.isEmpty())
        indicados = "DISPLAY=\"" + x.toStdString() + "\"";
    if (!wayland.isEmpty())
        indicados +=
            (indicados.empty() ? "" : ", ") + ("WAYLAND_DISPLAY=\"" + wayland.toStdString() + "\"");
    return "Ombrix precisa de um ecrã, e o indicado não responde (" + indicados + ").\n" + SemEcra;
}

} // namespace ombrix
