# How the build stays fast (docs/architecture.md, "Build speed").
#
# Precompiled headers: the standard and Qt headers most files use are parsed once per header
# set, not once per file. One target of each set compiles it; the others with the same flags
# and the same definitions reuse it (gcc refuses a precompiled header built with other ones,
# and -Winvalid-pch makes that an error in CI, not a silent slow build). Only system headers
# go in: a change to one of ours must not rebuild every file.
set(DRILLYARD_PCH_CORE
    <algorithm> <array> <cmath> <cstdint> <cstdlib> <functional> <limits> <map> <memory>
    <optional> <set> <stdexcept> <string> <utility> <vector>
    <QByteArray> <QColor> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QFont> <QHash>
    <QImage> <QList> <QObject> <QPainter> <QPainterPath> <QPointer> <QRect> <QSet> <QString>
    <QStringList> <QTimer> <QVariant>)
set(DRILLYARD_PCH_WIDGETS ${DRILLYARD_PCH_CORE}
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QKeyEvent> <QLabel> <QLineEdit>
    <QListWidget> <QMenu> <QMenuBar> <QMouseEvent> <QPlainTextEdit> <QPushButton> <QScreen>
    <QScrollArea> <QWidget>)
set(DRILLYARD_PCH_TESTS ${DRILLYARD_PCH_WIDGETS} <gtest/gtest.h> <QTemporaryDir> <QTest>)
set(DRILLYARD_PCH_BENCH ${DRILLYARD_PCH_WIDGETS} <benchmark/benchmark.h> <QTemporaryDir>)

# drillyard_precompile(<target> <set>): <target> compiles the header set DRILLYARD_PCH_<set>;
# a target with the same flags takes it with target_precompile_headers(... REUSE_FROM <target>).
function(drillyard_precompile target set)
  target_precompile_headers(${target} PRIVATE ${DRILLYARD_PCH_${set}})
endfunction()

# drillyard_batch(<target>...): with DRILLYARD_UNITY, the targets' files are compiled eight to
# a batch, so our own headers are parsed and their templates instantiated once a batch. Names
# at file scope (anonymous namespaces too) must then differ between the files of a target.
# Each test file keeps its own fixtures and helpers in a namespace named after the file
# (`namespace paste_test {`, then `using namespace paste_test;` for its tests), not an
# anonymous one: a test class gtest makes at global scope then has a base with linkage, and
# gcc's -Wsubobject-linkage stays on to catch a shared test header whose class uses a type
# from one file's anonymous namespace.
function(drillyard_batch)
  if(DRILLYARD_UNITY)
    set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# The LLVM linker, where installed (scripts/deps installs it), links a test program in a
# quarter of the time of the default one.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld DRILLYARD_HAVE_LLD)
if(DRILLYARD_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
