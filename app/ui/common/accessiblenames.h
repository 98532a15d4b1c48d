#pragma once

#include <QString>

class QWidget;

// Gives every control of a window the name a screen reader or a desktop
// automation tool finds it by: the text of its label (the label whose buddy
// it is), its own text for buttons and check boxes, the title of its group
// for a control alone in a titled box. A name set in the form stays. Run
// again after a change of language, it renames the controls it named from
// the texts now shown.
void NameControlsForAccessibility(QWidget* window);

// The text of a label or button as read aloud: without the "&" of its
// keyboard shortcut and without a trailing colon.
QString AccessibleText(const QString& shownText);
