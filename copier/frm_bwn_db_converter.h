#pragma once

#include <QWidget>

// The search copier's window.
class frm_bwn_db_converter : public QWidget {
    Q_OBJECT
public:
    explicit frm_bwn_db_converter(QWidget* parent = nullptr);
};
