#pragma once

namespace orvanta {

// The readout controls of the response window at each redisplay: the disclosure triangle 263 on
// every graph, the Nyquist slider and arrows while the readout is open there, and the readout
// and marker drawn again. Runs before the graph is drawn.
void ShowDetailTriBtnSetting();

// Makes the disclosure triangle afresh with the value DetailTriBtn.
void DispShowDetailTriBtn();

} // namespace orvanta
