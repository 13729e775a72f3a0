// The statistics of solved puzzles: a table with a row per size and level.
#pragma once

#include "logic/jogo/Estatisticas.h"

#include <QDialog>

class QTableWidget;

namespace ombrix {

class TFormEstatisticas : public QDialog {
    Q_OBJECT

public:
    explicit TFormEstatisticas(const TEstatisticas& AEstatisticas, QWidget* APai = nullptr);
};

} // namespace ombrix
