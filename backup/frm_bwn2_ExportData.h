#pragma once

#include <QWidget>

// The backup export tool's window.
class frm_bwn2_ExportData : public QWidget {
    Q_OBJECT
public:
    explicit frm_bwn2_ExportData(QWidget* parent = nullptr);
};
