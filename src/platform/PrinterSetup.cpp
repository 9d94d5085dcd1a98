#include "platform/PrinterSetup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/ModalDialogs.h"

namespace {

// Papers a PDF file offers; a printer offers its own.
const QPageSize::PageSizeId PdfPapers[] = {QPageSize::A4, QPageSize::Letter, QPageSize::Legal,     QPageSize::A5,
                                           QPageSize::A3, QPageSize::B5,     QPageSize::Executive, QPageSize::Tabloid};

constexpr double MostMargin = 100;  // millimetres

std::optional<QPageLayout>& Chosen() {
  static std::optional<QPageLayout> layout;
  return layout;
}

QDoubleSpinBox* MarginSpin(QWidget* parent, const char* name, double value) {
  auto* spin = new QDoubleSpinBox(parent);
  spin->setObjectName(QLatin1String(name));
  spin->setRange(0, MostMargin);
  spin->setDecimals(1);
  spin->setSuffix(QStringLiteral(" mm"));
  spin->setValue(value);
  return spin;
}

}  // namespace

TPrintSetupDlg::TPrintSetupDlg(QPrinter& printer, QWidget* parent) : QDialog(parent), FPrinter(printer) {
  setObjectName(QStringLiteral("PrinterSetupDialog1"));
  setWindowTitle(QStringLiteral("Print Setup"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  PrinterList = new QComboBox(this);
  PrinterList->setObjectName(QStringLiteral("PrinterList"));
  const QString standard = QPrinterInfo::defaultPrinterName();
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    PrinterList->addItem(name == standard ? name + QStringLiteral(" (default)") : name, name);
  PrinterList->addItem(PdfFileChoice, QString());
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty();
  const int current = toFile ? PrinterList->count() - 1 : PrinterList->findData(printer.printerName());
  PrinterList->setCurrentIndex(std::max(current, 0));
  NoPrinterNote = new QLabel(
      QStringLiteral("No printer is set up on this computer. The report can be saved as a PDF file; to print "
                     "on paper, add a printer in the desktop's printer settings."),
      this);
  NoPrinterNote->setObjectName(QStringLiteral("NoPrinterNote"));
  NoPrinterNote->setWordWrap(true);
  NoPrinterNote->setVisible(PrinterList->count() == 1);

  PaperList = new QComboBox(this);
  PaperList->setObjectName(QStringLiteral("PaperList"));

  auto* orientation = new QGroupBox(QStringLiteral("Orientation"), this);
  PortraitRadio = new QRadioButton(QStringLiteral("P&ortrait"), orientation);
  PortraitRadio->setObjectName(QStringLiteral("PortraitRadio"));
  LandscapeRadio = new QRadioButton(QStringLiteral("L&andscape"), orientation);
  LandscapeRadio->setObjectName(QStringLiteral("LandscapeRadio"));
  (printer.pageLayout().orientation() == QPageLayout::Landscape ? LandscapeRadio : PortraitRadio)->setChecked(true);
  auto* turns = new QVBoxLayout(orientation);
  turns->addWidget(PortraitRadio);
  turns->addWidget(LandscapeRadio);

  auto* margins = new QGroupBox(QStringLiteral("Margins"), this);
  const QMarginsF now = printer.pageLayout().margins(QPageLayout::Millimeter);
  LeftMarginSpin = MarginSpin(margins, "LeftMarginSpin", now.left());
  TopMarginSpin = MarginSpin(margins, "TopMarginSpin", now.top());
  RightMarginSpin = MarginSpin(margins, "RightMarginSpin", now.right());
  BottomMarginSpin = MarginSpin(margins, "BottomMarginSpin", now.bottom());
  auto* sides = new QFormLayout(margins);
  sides->addRow(QStringLiteral("&Left:"), LeftMarginSpin);
  sides->addRow(QStringLiteral("&Top:"), TopMarginSpin);
  sides->addRow(QStringLiteral("&Right:"), RightMarginSpin);
  sides->addRow(QStringLiteral("&Bottom:"), BottomMarginSpin);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TPrintSetupDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Printer:"), PrinterList);
  form->addRow(NoPrinterNote);
  form->addRow(QStringLiteral("Pa&per:"), PaperList);
  auto* pageRow = new QHBoxLayout;
  pageRow->addWidget(orientation);
  pageRow->addWidget(margins);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addLayout(pageRow);
  column->addWidget(buttons);

  FillPapers();
  connect(PrinterList, &QComboBox::currentIndexChanged, this, [this] { FillPapers(); });
}

void TPrintSetupDlg::FillPapers() {
  const QString name = PrinterList->currentData().toString();
  const QPageSize shown =
      PaperList->count() ? PaperList->currentData().value<QPageSize>() : FPrinter.pageLayout().pageSize();
  QList<QPageSize> papers;
  if (name.isEmpty())
    for (QPageSize::PageSizeId id : PdfPapers) papers << QPageSize(id);
  else
    papers = QPrinterInfo::printerInfo(name).supportedPageSizes();
  // The paper in use stays on offer, whatever the printer lists.
  if (std::none_of(papers.begin(), papers.end(), [&](const QPageSize& p) { return p.isEquivalentTo(shown); }))
    papers.prepend(shown);
  PaperList->clear();
  for (const QPageSize& paper : papers) {
    PaperList->addItem(paper.name(), QVariant::fromValue(paper));
    if (paper.isEquivalentTo(shown)) PaperList->setCurrentIndex(PaperList->count() - 1);
  }
}

void TPrintSetupDlg::accept() {
  const QString name = PrinterList->currentData().toString();
  if (name.isEmpty()) {
    FPrinter.setOutputFormat(QPrinter::PdfFormat);
  } else {
    FPrinter.setOutputFormat(QPrinter::NativeFormat);
    FPrinter.setPrinterName(name);
  }
  FPrinter.setPageSize(PaperList->currentData().value<QPageSize>());
  FPrinter.setPageOrientation(LandscapeRadio->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
  // Never inside what the printer can print on.
  QPageLayout layout = FPrinter.pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  const QMarginsF least = layout.minimumMargins();
  FPrinter.setPageMargins(
      QMarginsF(std::max(LeftMarginSpin->value(), least.left()), std::max(TopMarginSpin->value(), least.top()),
                std::max(RightMarginSpin->value(), least.right()), std::max(BottomMarginSpin->value(), least.bottom())),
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
  Hook() = hook ? std::move(hook) : TPrinterSetupHook(ShowPrintSetup);
}

int ExecPrinterSetup(QPrinter& printer, QWidget* parent) {
  const int result = Hook()(printer, parent);
  if (result == mrOk) Chosen() = printer.pageLayout();
  return result;
}

std::optional<QPageLayout> ChosenPageLayout() { return Chosen(); }

void ApplyChosenPageLayout(QPrinter& printer) {
  if (Chosen()) printer.setPageLayout(*Chosen());
}

void ForgetChosenPageLayout() { Chosen().reset(); }
