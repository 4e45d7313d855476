// Tabbed pages whose controls are placed in twips relative to the whole tab
// control, tab strip included, as the window layouts give them.
#pragma once

#include <QTabWidget>
#include <QWidget>

#include "platform/widgets/form_kit.h"

// Appends a page; "&" in the caption marks its access key, "&&" shows one "&".
QWidget* AddTabPage(QTabWidget* tabs, const QString& caption);

// Gives every tab of the strip the height; call it before placing controls
// on the pages, whose places count from the tab control's top.
void SetTabHeight(QTabWidget* tabs, int twips);

// Moves a control that sits on one of the tab control's pages to its place
// given relative to the tab control.
void PlaceOnTab(QWidget* control, const QTabWidget* tabs, TwipsBox box);
void MoveOnTab(QWidget* control, const QTabWidget* tabs, int left, int top);
