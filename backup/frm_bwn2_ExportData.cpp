#include "backup/frm_bwn2_ExportData.h"

frm_bwn2_ExportData::frm_bwn2_ExportData(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Auction Export Data"));
}
