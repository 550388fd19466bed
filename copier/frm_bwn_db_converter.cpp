#include "copier/frm_bwn_db_converter.h"

frm_bwn_db_converter::frm_bwn_db_converter(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Bidwren - Search Copier 2.0"));
}
