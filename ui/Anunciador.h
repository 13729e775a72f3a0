// Lines for screen readers to speak without the focus moving: the window's status bar on the
// accessibility bus (nothing on screen), each line a notification shown in it. Screen readers
// speak a status bar's notification when it shows, whatever has the focus; a change of name or
// description is spoken only for the focused object, and Qt sends neither change's new text.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

#include <deque>

class QWidget;

namespace ombrix {

class TAnunciador : public QObject {
    Q_OBJECT

public:
    explicit TAnunciador(QWidget* AJanela);
    ~TAnunciador() override;

    void Anunciar(const QString& ATexto);

signals:
    // Every line, whether a reader listens or not.
    void Anunciado(const QString& ATexto);

public:
    // The status bar, the window's last accessible child.
    QAccessibleInterface* BarraEstado() const;
    // The line last announced, or none.
    QAccessibleInterface* UltimoAviso() const;

private:
    QWidget* FJanela;
    QAccessible::Id FBarra = 0;
    // Each line is an object of its own, so a reader that asks after a later line was announced
    // still hears the earlier one; the last few are kept.
    std::deque<QAccessible::Id> FAvisos;
};

// The main window's accessible interface: a window whose children end with its status bar.
QAccessibleInterface* JanelaAcessivel(QWidget* AJanela);

} // namespace ombrix
