// Small helpers for the input controls of every window: creating them with
// the program's habits (object names, typed-length limits, grey read-only
// fields, regional date pattern), writing values into them without needless
// repaints, and converting dates between the engine's day numbers and Qt.
#pragma once

#include <QColor>
#include <QDate>
#include <QPalette>
#include <QStringList>
#include <string>
#include <vector>

#include "common/Dates.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QWidget;

namespace ozmira {

class DateEdit;

// Day numbers (whole days since 30 December 1899) and Qt's dates.
QDate ToQDate(TDateTime date);
TDateTime FromQDate(const QDate& date);

// The edit's text as UTF-8.
std::string TextOf(const QLineEdit* edit);

// An edit that takes at most typedLength typed characters (0: any number);
// a longer value the program writes (a solved amount of 12345678.90) is
// still shown whole.
QLineEdit* NewEdit(QWidget* parent, const char* name, int typedLength = 0);
// A grey field that shows a result; the user can select but not change it.
QLineEdit* NewReadOnlyEdit(QWidget* parent, const char* name);
// A date picker with a drop-down calendar in the regional short date
// pattern (four-digit years).
DateEdit* NewDateEdit(QWidget* parent, const char* name);
QComboBox* NewList(QWidget* parent, const char* name);
// A right-aligned label; with a buddy its "&" letter focuses that control.
QLabel* NewLabel(QWidget* parent, const char* name, QWidget* buddy = nullptr);
// A label that shows the named image.
QLabel* NewIcon(QWidget* parent, const char* name, const char* image);

// Each writes only what differs, so that an unchanged control neither
// repaints nor loses its cursor position.
void SetText(QLineEdit* edit, const std::string& text);
void SetDate(QDateEdit* edit, TDateTime date);
// Selects the first item equal to the name ignoring case; none when the
// name is not in the list.
void SelectName(QComboBox* list, const std::string& name);
// Sets a text colour of the widget's palette: `color` where it reads well on
// the background the role is drawn on, else the same hue made lighter (on a
// dark background) or darker until it does (ReadableOn).
void SetTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

// The contrast ratio of two colours as the Web Content Accessibility
// Guidelines define it: (L1 + 0.05) / (L2 + 0.05) of their relative
// luminances, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);
// `color` when its contrast on `background` is at least 4.5 (normal text,
// level AA), else the nearest lighter or darker shade of it that has; on a
// light background a colour of at least 3:1 is kept as designed.
QColor ReadableOn(const QColor& color, const QColor& background);
void SetEnabled(QWidget* widget, bool enabled);

// Fills a drop-down list without a change signal and sizes it to its
// longest text once (a list that kept adjusting to its contents would lay
// the window out again on every refresh).
void FillList(QComboBox* list, const QStringList& names);
void FillList(QComboBox* list, const std::vector<std::string>& names);

}  // namespace ozmira
