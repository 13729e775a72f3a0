// The main window's commands of puzzles made by hand or read from a picture: "Novo puzzle à
// mão", a picture opened, pasted or dropped on the window. Every one of them opens the editor; a
// puzzle becomes a game only through its "Jogar".
#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <string>

class QDragEnterEvent;
class QDropEvent;

namespace ombrix {

class TFormEditor;
class TFormMain;

class TComandosImagem {
public:
    explicit TComandosImagem(TFormMain& AJanela) : FJanela(AJanela) {}

    // An empty board in the editor, where a puzzle is typed with its solutions counted live.
    void NovoPuzzleAMao();
    // The editor, once opened.
    TFormEditor* Editor() const;
    // Read off the window's thread, then shown in the editor with the numbers read.
    void AbrirFicheiroImagem(const QString& AFicheiro);
    // False when the clipboard holds no picture.
    bool ColarImagem();
    // A picture file dragged over the window, and dropped.
    void Arrastar(QDragEnterEvent& AEvento) const;
    void Largar(QDropEvent& AEvento);

private:
    TFormEditor& EditorAberto();
    void AbrirImagem(std::function<std::string()> ALerBytes, const QString& AOrigem);

    TFormMain& FJanela;
    QPointer<TFormEditor> FEditor;
};

} // namespace ombrix
