#pragma once

#include <QString>

class CGraph;
class PrintTarget;

// "Print" of a window's chart: a hidden chart as wide as the printer's page
// and half as high, with the content of `shown`, painted on one page of a
// document named documentName (the window's title). False when the user
// cancelled the print dialog or the printer could not start.
bool PrintGraph(PrintTarget& target, const QString& documentName, const CGraph& shown);
