#pragma once

#include "graphs/DrawingState.h"
#include "model/AsAlinCal.h"
#include "model/model.h"
#include "platform/Drawing.h"
#include "platform/DrawingTarget.h"
#include "platform/WindowNumbers.h"
#include "tests/graphs/TextCheck.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta::test {

// Text drawing needs a GUI application; the tests run on the offscreen platform.
class GuiApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "graphs_test";
        static char* argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

  private:
    QGuiApplication* app_ = nullptr;
};

inline const ::testing::Environment* const kGuiEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

// Every record at its start-up state, a fresh white window image and the recorder running.
class DrawingTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        RestoreStartupState();
        ResetDrawingState();
        resizeBackingImage(ResponseWindow, QSize(540, 690));
        backingImage(ResponseWindow).fill(Qt::white);
        DrawingRecorder::start();
    }
    void TearDown() override
    {
        DrawingRecorder::stop();
        setPrintPainter(nullptr);
    }

    static const std::vector<DrawCall>& calls() { return DrawingRecorder::calls(); }

    static std::vector<DrawCall> callsOf(DrawCall::Kind kind)
    {
        std::vector<DrawCall> out;
        for (const DrawCall& call : calls())
            if (call.kind == kind)
                out.push_back(call);
        return out;
    }

    static const QImage& window() { return backingImage(ResponseWindow); }

    // The test driver in the system asked for, for the connection asked for, as a new design
    // shows it.
    static void DesignTestDriver(int system, int connection = 1)
    {
        SetPhysicalConstants();
        LoadTestDriver();
        InitItemBoxParameters();
        SpConNum = connection;
        OriginalBoxParametersPass();
        SpconCal();
        SysSelBtnNum = system;
        PIN = 10;
        if (system == 1) {
            IBopt();
        } else if (system == 2) {
            CBBoxOpt();
            CBcofCal();
        } else {
            VBopt();
            cofCal();
            IBcofCal();
            AsVentOpt();
        }
        FilterValueCalc1();
    }

    // Anything darker than the white background.
    static bool inked(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 250; }
    static bool inked(int x, int y) { return inked(window(), x, y); }
};

} // namespace orvanta::test
