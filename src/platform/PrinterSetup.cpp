/*
 * Lets the user choose a printer or a PDF file, the paper, the orientation and the margins, and
 * carries the accepted page layout over to other printer objects. ExecPrinterSetup runs the
 * installed hook, by default the dialog, which fills its fields from the given QPrinter and writes
 * them back only in accept(). When the hook answers mrOk, the printer's layout is then copied into
 * one program-wide value. ApplyChosenPageLayout puts that value on any printer handed to it, until
 * ForgetChosenPageLayout empties it.
 */
#include "platform/PrinterSetup.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Command.h"
#include "platform/Dialogs.h"
#include "platform/ModalDialogs.h"
#include "platform/QtExtras.h"

namespace {

// Papers a PDF file offers; a printer offers its own.
const QPageSize::PageSizeId PdfPapers[] = {QPageSize::A4, QPageSize::Letter, QPageSize::Legal,     QPageSize::A5,
                                           QPageSize::A3, QPageSize::B5,     QPageSize::Executive, QPageSize::Tabloid};

constexpr double MostMargin = 100;  // millimetres

// Empty until a set-up is accepted, which is how the functions below tell "nothing chosen" from a
// layout.
std::optional<QPageLayout>& Chosen() {
  static std::optional<QPageLayout> layout;
  return layout;
}

QDoubleSpinBox* MarginSpin(QWidget* parent, const char* name, double value) {
  auto* spin = new QDoubleSpinBox(parent);
  spin->setObjectName(QLatin1String(name));
  spin->setRange(0, MostMargin);
  spin->setDecimals(1);
  spin->setSuffix(QCoreApplication::translate("TPrintSetupDlg", " mm"));
  // Set after the range and the decimals, because the spin box clamps and rounds the value by
  // those in force: a margin of 12.74 mm becomes 12.7, and accept() reads back 12.7.
  spin->setValue(value);
  return spin;
}

}  // namespace

QString PdfFileChoice() { return QCoreApplication::translate("TPrintSetupDlg", "Print to File (PDF)"); }

TPrintSetupDlg::TPrintSetupDlg(QPrinter& printer, QWidget* parent) : QDialog(parent), FPrinter(printer) {
  setObjectName(QStringLiteral("PrinterSetupDialog1"));
  setWindowTitle(tr("Print Setup"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  FPrinterList = new QComboBox(this);
  FPrinterList->setObjectName(QStringLiteral("PrinterList"));
  const QString standard = QtExtras().DefaultPrinterName();
  // The label may carry the "(default)" mark, so the plain name travels as item data; lookups and
  // accept() use the data, not the label.
  for (const QString& name : QtExtras().PrinterNames())
    FPrinterList->addItem(name == standard ? tr("%1 (default)").arg(name) : name, name);
  // An empty name as data marks the PDF entry for FillPapers() and accept(). It must stay the last
  // item, since the selection below finds it at count() - 1.
  FPrinterList->addItem(PdfFileChoice(), QString());
  const QString printerName = QtExtras().PrinterName(printer);
  const bool toFile = QtExtras().OutputFormat(printer) == QPrinter::PdfFormat || printerName.isEmpty();
  const int current = toFile ? FPrinterList->count() - 1 : FPrinterList->findData(printerName);
  // findData gives -1 for a printer that is no longer listed, and the first entry is then taken.
  // With two printers the entries are 0 and 1 and the PDF file is 2.
  FPrinterList->setCurrentIndex(std::max(current, 0));
  FNoPrinterNote =
      new QLabel(tr("No printer is set up on this computer. The report can be saved as a PDF file; to print "
                    "on paper, add a printer in the desktop's printer settings."),
                 this);
  FNoPrinterNote->setObjectName(QStringLiteral("NoPrinterNote"));
  FNoPrinterNote->setWordWrap(true);
  // A count of 1 means that the PDF entry stands alone.
  FNoPrinterNote->setVisible(FPrinterList->count() == 1);

  FPaperList = new QComboBox(this);
  FPaperList->setObjectName(QStringLiteral("PaperList"));

  auto* orientation = new QGroupBox(tr("Orientation"), this);
  FPortraitRadio = new QRadioButton(tr("P&ortrait"), orientation);
  FPortraitRadio->setObjectName(QStringLiteral("PortraitRadio"));
  FLandscapeRadio = new QRadioButton(tr("L&andscape"), orientation);
  FLandscapeRadio->setObjectName(QStringLiteral("LandscapeRadio"));
  (printer.pageLayout().orientation() == QPageLayout::Landscape ? FLandscapeRadio : FPortraitRadio)->setChecked(true);
  auto* turns = new QVBoxLayout(orientation);
  turns->addWidget(FPortraitRadio);
  turns->addWidget(FLandscapeRadio);

  auto* margins = new QGroupBox(tr("Margins"), this);
  const QMarginsF now = printer.pageLayout().margins(QPageLayout::Millimeter);
  FLeftMarginSpin = MarginSpin(margins, "LeftMarginSpin", now.left());
  FTopMarginSpin = MarginSpin(margins, "TopMarginSpin", now.top());
  FRightMarginSpin = MarginSpin(margins, "RightMarginSpin", now.right());
  FBottomMarginSpin = MarginSpin(margins, "BottomMarginSpin", now.bottom());
  auto* sides = new QFormLayout(margins);
  sides->addRow(tr("&Left:"), FLeftMarginSpin);
  sides->addRow(tr("&Top:"), FTopMarginSpin);
  sides->addRow(tr("&Right:"), FRightMarginSpin);
  sides->addRow(tr("&Bottom:"), FBottomMarginSpin);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, Command(this, &TPrintSetupDlg::accept));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout;
  form->addRow(tr("&Printer:"), FPrinterList);
  form->addRow(FNoPrinterNote);
  form->addRow(tr("Pa&per:"), FPaperList);
  auto* pageRow = new QHBoxLayout;
  pageRow->addWidget(orientation);
  pageRow->addWidget(margins);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addLayout(pageRow);
  column->addWidget(buttons);

  // The printer was selected before the signal was connected, so the first filling has to be
  // called by hand; later changes of printer come through the connection.
  FillPapers();
  connect(FPrinterList, &QComboBox::currentIndexChanged, this, Command([this] { FillPapers(); }));
}

void TPrintSetupDlg::FillPapers() {
  const QString name = FPrinterList->currentData().toString();
  // The first call finds the list empty and starts from the printer's own paper; later calls keep
  // the paper selected at the moment. It has to be read before clear() below drops the selection.
  const QPageSize shown =
      FPaperList->count() ? FPaperList->currentData().value<QPageSize>() : FPrinter.pageLayout().pageSize();
  QList<QPageSize> papers;
  if (name.isEmpty())
    for (QPageSize::PageSizeId id : PdfPapers) papers << QPageSize(id);
  else
    papers = QtExtras().PageSizes(name);
  // The paper in use stays on offer, whatever the printer lists.
  if (std::none_of(papers.begin(), papers.end(), [&](const QPageSize& p) { return p.isEquivalentTo(shown); }))
    papers.prepend(shown);
  FPaperList->clear();
  for (const QPageSize& paper : papers) {
    FPaperList->addItem(paper.name(), QVariant::fromValue(paper));
    // The check above guarantees a match. If A4 was shown and the new printer lists only Letter
    // and Legal, the list becomes A4, Letter, Legal with A4 still selected.
    if (paper.isEquivalentTo(shown)) FPaperList->setCurrentIndex(FPaperList->count() - 1);
  }
}

// Writes the fields into the printer, the output first and the margins last, since the smallest
// margins allowed depend on the printer, paper and orientation. Cancel goes straight to
// QDialog::reject and leaves the printer untouched.
void TPrintSetupDlg::accept() {
  const QString name = FPrinterList->currentData().toString();
  if (name.isEmpty()) {
    QtExtras().SetOutputFormat(FPrinter, QPrinter::PdfFormat);
  } else {
    QtExtras().SetOutputFormat(FPrinter, QPrinter::NativeFormat);
    QtExtras().SetPrinterName(FPrinter, name);
  }
  FPrinter.setPageSize(FPaperList->currentData().value<QPageSize>());
  FPrinter.setPageOrientation(FLandscapeRadio->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
  // Never inside what the printer can print on.
  QPageLayout layout = FPrinter.pageLayout();
  // Converts this copy only, so that the minimum margins come in millimetres like the spin boxes.
  // A left margin of 2.0 against a minimum of 4.2 is then set as 4.2.
  layout.setUnits(QPageLayout::Millimeter);
  const QMarginsF least = layout.minimumMargins();
  FPrinter.setPageMargins(
      QMarginsF(std::max(FLeftMarginSpin->value(), least.left()), std::max(FTopMarginSpin->value(), least.top()),
                std::max(FRightMarginSpin->value(), least.right()),
                std::max(FBottomMarginSpin->value(), least.bottom())),
      QPageLayout::Millimeter);
  QDialog::accept();
}

namespace {

int ShowPrintSetup(QPrinter& printer, QWidget* parent) {
  TPrintSetupDlg dialog(printer, parent);
  return ExecDialog(dialog) == QDialog::Accepted ? mrOk : mrCancel;
}

TPrinterSetupHook& Hook() {
  static TPrinterSetupHook hook = ShowPrintSetup;
  return hook;
}

}  // namespace

void SetPrinterSetupHook(TPrinterSetupHook hook) {
  // An empty function is swapped for the built-in dialog here, because calling an empty
  // std::function in ExecPrinterSetup would throw.
  Hook() = hook ? std::move(hook) : TPrinterSetupHook(ShowPrintSetup);
}

int ExecPrinterSetup(QPrinter& printer, QWidget* parent) {
  const int result = Hook()(printer, parent);
  // Read back from the printer rather than from the dialog, so it holds the margins after they
  // were raised to the minimum, and works for a replaced hook too. Any other result keeps the
  // earlier choice.
  if (result == mrOk) Chosen() = printer.pageLayout();
  return result;
}

std::optional<QPageLayout> ChosenPageLayout() { return Chosen(); }

// With nothing chosen the printer keeps the layout it has.
void ApplyChosenPageLayout(QPrinter& printer) {
  if (Chosen()) printer.setPageLayout(*Chosen());
}

void ForgetChosenPageLayout() { Chosen().reset(); }
